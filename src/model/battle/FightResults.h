// How a fight ended, as the battle tells its HUD and the result screen.
#pragma once

#include <string>

#include "core/notify/Topic.h"
#include "model/instance/CurInstInfo.h"

namespace oblin {

struct InstSucceedMsg {
    int badge = 0;
    float elapsed = 0;  ///< Seconds, over all stages.
    int monsterCount = 0;
    int highestCombo = 0;
    int evaluation = 0;  ///< 1 to 3 stars; 0 until a stage is won.
    std::string heroName;
    std::string secondText;
    InstAwards awards;
};

struct InstFailedMsg {
    int revivePrice = 0;  ///< In yuanbao, for a revive that is not free.
    bool noRevive = false;
};

struct InstLogic2UIMsg {
    enum class Kind { Success = 0, Failed = 1 };

    Kind kind = Kind::Success;
    NetworkState state;  ///< Of the award reply.
    InstSucceedMsg success;
    InstFailedMsg failure;
};

}  // namespace oblin
