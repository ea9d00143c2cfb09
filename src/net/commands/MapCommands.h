// Switching maps, moving, and what the server tells about the other players on the map.
#pragma once

#include "net/ReplyHandler.h"

namespace oblin {

class Outcome;

class MapCommands {
public:
    /// Asks for the player's current map id, which the caller sets first.
    static void postSwitchCJProtocol();
    /// Asks for another map and keeps the current one as the way back. When the server refuses, both ids are as they
    /// were by the time kMapSwitchAnswered is posted.
    static void postEnterMap(int mapId);
    /// The same request for the features that go on in their own way.
    static void postMapSwitch(int mapId, ReplyHandler handler);
    /// Reports the player's move target, move state and move flag.
    static void postMovePosProtocol();
    static void postGetWorldInfo();

    // These two only listen: for the moves of others, and for their coming and going.
    static void postPushPosProtocol();
    static void postPushBroadcastPotocol();

    /// The code of a map switch. A granted one brings the players of the new map.
    static Outcome readMapSwitch(const Reply& reply);
    /// Rebuilds `CPlayersInfo` from the array "usrs".
    static void getUsersInfo(const Reply& reply);
    /// Files the player of the latest move under the guild war's set that the move's state names.
    static void FactionFightingInsertSpecialMen();

private:
    static void onSwitchCJCompleted(const Reply& reply);
    static void onGetWorldinfoCompleted(const Reply& reply);
    static void onPushPosResp(const Reply& reply);
    static void onPushBroadcastResp(const Reply& reply);
};

}  // namespace oblin
