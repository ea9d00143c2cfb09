// Guilds: the list of them, the player's own with its people, and the answers to running it.
#pragma once

#include <map>
#include <string>

#include "core/notify/Topic.h"

namespace oblin {

/// The server also knows roles 3 to 5, which the client only displays.
enum FactionRole : int { kNoFaction = 0, kFactionLeader = 1, kFactionManager = 2, kFactionMember = 6 };

struct FactionSimpleInfo {
    int id = -1;
    std::string name;
    int index = -1;  ///< Its row in the server's list.
    int campId = -1;
    int level = 0;
    int memberCount = 0;
    int memberLimit = 0;
    std::string leaderName;
    bool applied = false;  ///< The player has asked to join it.

    bool operator==(const FactionSimpleInfo&) const = default;
};

/// One page of the list, by row.
using FactionList = std::map<int, FactionSimpleInfo>;

struct FactionMember {
    int uid = -1;
    std::string name;
    FactionRole role = kNoFaction;
    int level = 0;
    int contribution = 0;
    std::string lastSeen;
    bool online = false;

    bool operator==(const FactionMember&) const = default;
};

struct FactionApplicant {
    int uid = -1;
    std::string name;
    int level = 0;
    std::string age;  ///< Of the application, as it is shown.
    int spare = 0;

    bool operator==(const FactionApplicant&) const = default;
};

struct FactionDetail : FactionSimpleInfo {
    int wealth = 0;
    int experience = 0;
    int nextLevelExperience = 0;
    std::string notice;
    std::map<int, FactionApplicant> applicants;  ///< By uid.
    std::map<int, FactionMember> members;        ///< By row, from 0.

    bool operator==(const FactionDetail&) const = default;
};

struct MemberDonate {
    int uid = -1;
    std::string name;
    int contribution = 0;

    bool operator==(const MemberDonate&) const = default;
};

// What can be donated.
inline constexpr int kDonateCoins = 1;
inline constexpr int kDonateYuanbao = 2;

struct FactionDonate {
    int coinRate = 0;     ///< Coins for one point of contribution.
    int yuanbaoRate = 0;  ///< Points for one yuanbao.
    int credit = 0;
    int donatedToday = 0;
    int dailyLimit = 0;
    int treasure = 0;
    std::map<int, MemberDonate> donors;  ///< Today's, by row from 0.

    bool operator==(const FactionDonate&) const = default;
};

struct Faction_ApplyJoin {
    int result = -1;
    int factionId = -1;

    bool operator==(const Faction_ApplyJoin&) const = default;
};

struct Faction_Remove {
    int result = -1;
    int uid = -1;

    bool operator==(const Faction_Remove&) const = default;
};

struct Faction_Audit {
    int result = -1;
    int uid = -1;
    int answer = -1;

    bool operator==(const Faction_Audit&) const = default;
};

struct Faction_Role {
    int result = -1;
    int uid = -1;
    int role = -1;

    bool operator==(const Faction_Role&) const = default;
};

struct Faction_Donate {
    int result = -1;
    int credit = -1;

    bool operator==(const Faction_Donate&) const = default;
};

/// An answer that could not be read comes without its record.
enum class FactionEvent {
    MyRole = 0,           ///< FactionRole
    List = 1,             ///< FactionList
    Found = 2,            ///< FactionSimpleInfo, whose id is -1 when there is no such guild
    Created = 3,          ///< int: the result
    Applied = 4,          ///< Faction_ApplyJoin
    Detail = 6,           ///< FactionDetail
    Transferred = 7,      ///< int
    Quit = 8,             ///< int
    MemberRemoved = 10,   ///< Faction_Remove
    Audited = 12,         ///< Faction_Audit
    JoinedOrKicked = 13,  ///< int: whether the guild is open to the player now
    RoleChanged = 15,     ///< Faction_Role
    DonateInfo = 17,      ///< FactionDonate
    Donated = 18,         ///< Faction_Donate
    NoticeSet = 19,       ///< int
    Impeached = 20,       ///< int
    // What the screens ask of their host.
    SwitchScreen = 22,
    Close = 23,
    AskRoleAgain = 24,
};
inline constexpr Topic<NotifyData> kFactionEvent{185};

}  // namespace oblin
