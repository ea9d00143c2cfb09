// The climbing tower: its state, a challenge floor by floor, and each floor's settlement.
#pragma once

#include "model/tower/ClimbingTower.h"
#include "net/ReplyHandler.h"

namespace oblin {

class TowerCommands {
public:
    // These show the waiting layer until they are answered.
    static void postGetClimbingTowerInfo();
    static void postClimbingBuyAwardModel();
    static void postClimbingStartChallenge(int challengeType, int palace);
    static void postClimbingGetMonsterInfo(int palace, int floor);
    /// Reports a floor as won.
    static void postClimbingGetFightingAward(int palace, int floor, int bossesKilled, int monstersKilled);
    /// Reports a floor as lost.
    static void postClimbingNoticeEnd(int palace, int floor, int bossesKilled, int monstersKilled);

    /// Listens for the server ending a floor by itself.
    static void setClimbingNoticeEnd();
    static void postClimbingNoticeStart();
    static void postClimbingAddTime();
    static void postClimbingExit();

private:
    static void onGetClimbingTowerInfo(const Reply& reply);
    static void onClimbingBuyAwardModel(const Reply& reply);
    static void onClimbingStartChallenge(const Reply& reply);
    static void onGetClimbingMonsterInfo(const Reply& reply);
    static void onClimbingGetFightingAward(const Reply& reply);
    static void onClimbingNoticeEnd(const Reply& reply);
    static void onClimbingAddTime(const Reply& reply);
};

}  // namespace oblin
