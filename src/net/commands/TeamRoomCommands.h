// Gathering for a team instance: choosing it, its rooms, their members and invitations. All on kTeamEvent.
#pragma once

#include "model/team/TeamRooms.h"
#include "net/ReplyHandler.h"

namespace oblin {

/// A team instance is named by the id of the function that opens it.
class TeamRoomCommands {
public:
    static void postGetInstanceList();
    static void postChooseIns(int functionId);
    static void postLeaveIns();

    static void postCreateNewRoom(int functionId, int joinRule);
    static void postGoIntoRoom(int roomId);
    static void postSwitchRoom(int oldRoomId, int newRoomId);
    static void postLeaveRoom(int roomId);

    static void postGetOnlineFriends();
    static void postInviteIntoRoom(int friendId, int roomId, int functionId);
    static void postKickout(int memberId, int roomId);

    // These only listen: for rooms changing, members changing, an invitation, and being thrown out.
    static void postUpdateRoomList();
    static void postUpdateRoomInfo();
    static void postBeInvited();
    static void postBeKickouted();

private:
    static void onGetInstanceList(const Reply& reply);
    static void onChooseIns(const Reply& reply);
    static void onCreateNewRoom(const Reply& reply);
    static void onGoIntoRoom(const Reply& reply);
    static void onSwitchRoom(const Reply& reply);
    static void onGetOnlineFriends(const Reply& reply);
    static void onInviteIntoRoom(const Reply& reply);
    static void onKickout(const Reply& reply);
    static void onUpdateRoomList(const Reply& reply);
    static void onUpdateRoomInfo(const Reply& reply);
    static void onBeInvited(const Reply& reply);
    static void onBeKickouted(const Reply& reply);
};

}  // namespace oblin
