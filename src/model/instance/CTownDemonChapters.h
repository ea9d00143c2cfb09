// The elite instances: a ladder of chapters with a few stages each.
#pragma once

#include "base/Singleton.h"
#include "model/goods/Awards.h"

#include <map>
#include <string>
#include <vector>

namespace oblin {

struct CTownDemonStage {
    int id = -1;
    bool open = false;  ///< False while the stage waits for a reset.
    int evaluation = 0;
    int resetsDone = 100;
    int maxResets = 0;
    int recordSeconds = 0;
    std::string championName;
    std::string recordText;

    // The town-demon screen reads the rest from the database.
    std::vector<int> monsterIds;  ///< The first is the boss.
    std::vector<std::string> actionNames;
    int sequence = 0;
    AwardMap passAwards;
    int timeLimit = 0;
};

using CTownDemonChapter = std::vector<CTownDemonStage>;

struct CTownDemonChapters : Singleton<CTownDemonChapters> {
    std::map<int, CTownDemonChapter> chapters;  ///< By chapter id, counted from 1.
};

}  // namespace oblin
