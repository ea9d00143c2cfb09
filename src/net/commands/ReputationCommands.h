// The player's reputation rank, its salary and the promotion.
#pragma once

#include "model/reputation/XianZhiInfo.h"
#include "net/ReplyHandler.h"

namespace oblin {

class ReputationCommands {
public:
    static void postGetReputationPos();
    static void postGetReputationAward();
    static void postUpgradeReputationJob();

private:
    static void onGetReputationPos(const Reply& reply);
    static void onGetReputationAward(const Reply& reply);
    static void onUpgradeReputationJob(const Reply& reply);
};

}  // namespace oblin
