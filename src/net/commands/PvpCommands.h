// Real-time fights between players: the lobby, finding a match, and the fighters' sync records.
#pragma once

#include "model/pvp/OnlinePvp.h"
#include "net/ReplyHandler.h"

namespace oblin {

class PvpCommands {
public:
    static void postGetOnlinePvpInfo();
    static void postBuyOnlinePvpCount();
    static void postBeginOnlinePvpStrike();

    /// Listens for the state of the match, for its opponents and for their sync records.
    static void setPushOnlinePvp();
    static void removePushOnlinePvp();
    /// Listens for the sync records of a guild-war fight.
    static void setPushGuildWarSync();
    /// Listens for the opponent of a guild-war fight.
    static void postFacFtingReloadPlayersInfo();

    /// Answered by a push.
    static void postHandleOnlinePvpMatch(PvpMatchStep step);
    /// Takes the player to the arena's map, and on to the fight scene when the server agrees.
    static void postPVPSwitchCJProtocol();
    static void postPVPFightReady(int flag);
    /// False for a record that has nothing to send.
    static bool postSyncOnlinePvpData(const OnlineSyncData& record, PvpSyncMode mode);

private:
    static void onGetOnlinePvpInfo(const Reply& reply);
    static void onBuyOnlinePvpCount(const Reply& reply);
    static void onBeginOnlinePvpStrike(const Reply& reply);
    static void onHandleOnlinePvpMatch(const Reply& reply);
    static void onSucceedOnlinePvpMatch(const Reply& reply);
    static void onPVPSwitchCJCompleted(const Reply& reply);
    static void onPVPFightReady(const Reply& reply);
    static void onSyncOnlinePvpData(const Reply& reply);
};

/// Notes the city to return to and asks for the map on which both live and stored rivals are fought.
void switchToArenaMap(ReplyHandler onAnswer);

}  // namespace oblin
