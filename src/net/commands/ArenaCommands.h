// The offline arena: the ladder, challenging a stored rival, and reporting how the fight ended.
#pragma once

#include "model/arena/ArenaOffline.h"
#include "net/ReplyHandler.h"

namespace oblin {

class ArenaCommands {
public:
    static void postArenaInfo();
    static void postArenaHeroBoard();
    static void postArenaLuckyInfo();
    /// Listens for duels that changed the player's rank.
    static void postPushUpdateNoticeProtocol();
    /// Buys one more challenge.
    static void postAddCompeteCount();

    static void postArenaStrike(int playerId, int playerRank, int rivalId, int rivalRank);
    /// Takes the player to the arena's map.
    static void postOfflineSwitchCJProtocol();
    static void postAwardAfterCompete(ArenaOutcome outcome, int rivalId);

private:
    static void onAenaInfo(const Reply& reply);
    static void onArenaHeroBoard(const Reply& reply);
    static void onArenaLuckyInfo(const Reply& reply);
    static void onPushUpdateNoticeResp(const Reply& reply);
    static void onAddCompeteCount(const Reply& reply);
    static void onArenaStrike(const Reply& reply);
    static void onOfflineSwitchCJCompleted(const Reply& reply);
    static void onAwardAfterCompete(const Reply& reply, bool isWin);
};

}  // namespace oblin
