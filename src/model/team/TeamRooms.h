// The rooms in which players gather for a team instance.
#pragma once

#include "core/notify/Topic.h"

#include <map>
#include <string>
#include <vector>

namespace oblin {

struct OnlineSyncData;

struct PVEinstanceListInfo {
    int result = -1;
    std::map<int, int> fightsLeft;  ///< By the instance's function id.
};

/// One room.
struct PVEteamInfo {
    int id = 0;
    int roomId = 0;  ///< What requests name the room by.
    std::string hostName;
    int joinRule = 0;
    int memberCount = 0;

    bool operator==(const PVEteamInfo&) const = default;
};

struct PVE_AllTeamInfo {
    int result = -1;
    int fightsLeft = 0;
    std::vector<PVEteamInfo> rooms;
};

enum class RoomChange { None = -1, Opened = 0, Closed = 1, MemberCount = 2 };

struct PVEupdateTeamInfo {
    RoomChange operation = RoomChange::None;
    PVEteamInfo room;
};

/// One member of a room.
struct PVEteamMembersInfo {
    int id = 0;
    int level = 0;
    std::string name;
    int fightPower = 0;
    int occupation = 0;
    int title = 0;
    std::vector<int> skillIds;

    bool operator==(const PVEteamMembersInfo&) const = default;
};

enum class MemberChange { None = -1, Joined = 0, Left = 1 };

struct PVEupdateMemberInfo {
    MemberChange operation = MemberChange::None;
    PVEteamMembersInfo member;
};

struct PVEcreateRoomInfo {
    int result = -1;
    int roomId = 0;
};

struct PVEallTeamMembersInfo {
    int result = -1;
    int roomId = 0;
    std::vector<PVEteamMembersInfo> members;
};

struct PVEonlineFriend {
    int id = 0;
    std::string name;
    int level = 0;
    int fightPower = 0;

    bool operator==(const PVEonlineFriend&) const = default;
};

struct PVEonlineFriendsListInfo {
    int result = -1;
    std::vector<PVEonlineFriend> friends;
};

enum class TeamEvent {
    InstanceList = 0,      ///< PVEinstanceListInfo
    InstanceChosen = 1,    ///< PVE_AllTeamInfo
    RoomChanged = 3,       ///< PVEupdateTeamInfo
    MemberChanged = 4,     ///< PVEupdateMemberInfo
    RoomCreated = 5,       ///< PVEcreateRoomInfo; nothing when the reply was unreadable.
    InviteAnswered = 6,    ///< The result as an int.
    Invited = 7,           ///< PVEinvitation
    RoomEntered = 8,       ///< PVEallTeamMembersInfo
    RoomSwitched = 9,      ///< PVEallTeamMembersInfo
    KickAnswered = 11,     ///< The result as an int.
    KickedOut = 12,        ///< The int 0.
    StartAnswered = 13,    ///< The result as an int.
    OnlineFriends = 14,    ///< PVEonlineFriendsListInfo
    MonstersArrived = 15,  ///< Nothing; the waves are in CurPveInstInfo.
    AwardsArrived = 17,    ///< Nothing; the awards are in CurPveInstInfo.
    MapSwitched = 18,      ///< The result as an int.
};

inline constexpr Topic<NotifyData> kTeamEvent{235};
inline constexpr Topic<OnlineSyncData> kTeamSyncArrived{245};

}  // namespace oblin
