// The guild war: guilds bid for an area, everyone bets on the two best, and those two fight it out.
#pragma once

#include <string>
#include <vector>

#include "core/notify/Topic.h"

namespace oblin {

enum class GuildWarPhase { Idle = 0, Bidding = 1, Betting = 2, Entry = 3, Ready = 4, Fight = 5, Ended = 6 };

struct FactionFightingAreaStatusInfo {
    int areaId = 0;
    std::string holderName;  ///< Empty when no guild holds the area.
    GuildWarPhase phase = GuildWarPhase::Idle;
    int secondsLeft = 0;

    bool operator==(const FactionFightingAreaStatusInfo&) const = default;
};

struct FactionStatusInfo {
    int result = -1;
    std::string ownFactionName;
    std::vector<FactionFightingAreaStatusInfo> areas;

    bool operator==(const FactionStatusInfo&) const = default;
};

struct FactionBidInfo {
    int rank = -1;  ///< -1 for a guild that has not bid.
    std::string name;
    int amount = 0;
    int time = 0;  ///< Calendar seconds.

    bool operator==(const FactionBidInfo&) const = default;
};

/// One bid by a member of the player's guild.
struct SelfFactionBidMessageInfo {
    int role = 0;
    std::string name;
    int kind = 0;
    int amount = 0;
    int accumulated = 0;
    int key = 0;  ///< For asking for the messages that follow.

    bool operator==(const SelfFactionBidMessageInfo&) const = default;
};
using BidMessages = std::vector<SelfFactionBidMessageInfo>;

/// An area's panel during the bidding.
struct FacFtingUiBidInfo {
    std::vector<FactionBidInfo> bids;  ///< The best first.
    FactionBidInfo ownBid;
    BidMessages messages;
    int secondsLeft = 0;

    bool operator==(const FacFtingUiBidInfo&) const = default;
};

/// An area's panel in every later phase.
struct FacFtingUiBetInfo {
    GuildWarPhase phase = GuildWarPhase::Idle;
    std::vector<FactionBidInfo> bids;  ///< Side 1, then side 2.
    FactionBidInfo ownBid;
    int chips = 0;
    int yuanbaoBets = 0;
    int secondsLeft = 0;
    int firstTotal = 0;
    int secondTotal = 0;
    int winningSide = 0;  ///< 0 while there is none.
    bool mayEnter = false;
    bool mayBet = false;
    int betSecondsLeft = 0;

    bool operator==(const FacFtingUiBetInfo&) const = default;
};

struct FacFigBetInfo {
    int result = -1;
    int firstTotal = 0;
    int secondTotal = 0;
    int chips = 0;
    int secondsLeft = 0;
    int yuanbaoBets = 0;

    bool operator==(const FacFigBetInfo&) const = default;
};

struct FacFigAddChipInfo {
    int result = -1;
    int chips = 0;

    bool operator==(const FacFigAddChipInfo&) const = default;
};

struct FacFigChipAwardInfo {
    int areaId = 0;
    std::string factionName;
    int chipsGained = 0;
    int chipCount = 0;
    bool received = false;

    bool operator==(const FacFigChipAwardInfo&) const = default;
};

struct FacFigChipAwardUiInfo {
    int result = -1;
    std::vector<FacFigChipAwardInfo> awards;

    bool operator==(const FacFigChipAwardUiInfo&) const = default;
};

struct FacFigMemInfo {
    int id = 0;
    std::string name;
    int level = 0;
    int online = 0;
    int role = 0;  ///< In the guild.

    bool operator==(const FacFigMemInfo&) const = default;
};

struct FacFigMemInfo_s {
    int result = -1;
    std::vector<FacFigMemInfo> members;
    int total = 0;
    int current = 0;

    bool operator==(const FacFigMemInfo_s&) const = default;
};

struct FacFigUpdateMemInfo {
    int operation = 0;  ///< 1 joined, 0 left.
    FacFigMemInfo member;

    bool operator==(const FacFigUpdateMemInfo&) const = default;
};

struct FacFigRemainLifesInfo {
    int ownTotal = 0;
    int ownLeft = 0;
    int enemyTotal = 0;
    int enemyLeft = 0;

    bool operator==(const FacFigRemainLifesInfo&) const = default;
};

struct FacFigUpdateLifes {
    int ownLeft = 0;
    int enemyLeft = 0;

    bool operator==(const FacFigUpdateLifes&) const = default;
};

struct FacFigEnemyInfo {
    int result = -1;
    std::vector<int> enemyIds;
    int secondsLeft = 0;

    bool operator==(const FacFigEnemyInfo&) const = default;
};

enum class GuildWarEvent {
    Areas = 0,          ///< FactionStatusInfo
    BiddingPanel = 1,   ///< FacFtingUiBidInfo
    BettingPanel = 2,   ///< FacFtingUiBetInfo
    Bid = 3,            ///< int: the result
    BidMessages = 4,    ///< BidMessages
    Bet = 5,            ///< FacFigBetInfo
    ChipsAdded = 6,     ///< FacFigAddChipInfo
    Entered = 7,        ///< int: the result
    Members = 8,        ///< FacFigMemInfo_s
    MemberChanged = 9,  ///< FacFigUpdateMemInfo
    MemberPutOut = 10,  ///< int: the result
    KickedOut = 11,
    CollisionsStarted = 12,
    LeaveEndTime = 13,  ///< int: seconds
    Lives = 14,         ///< FacFigRemainLifesInfo
    LivesChanged = 15,  ///< FacFigUpdateLifes
    Enemies = 16,       ///< FacFigEnemyInfo
    OwnLives = 17,      ///< int
    FightWon = 18,      ///< int: the result
    FightLost = 19,
    ActivityEnded = 20,
    ChipAwards = 21,      ///< FacFigChipAwardUiInfo
    ChipAwardTaken = 22,  ///< int: how many
    AreasRefreshed = 23,  ///< FactionStatusInfo
};
inline constexpr Topic<NotifyData> kGuildWarEvent{237};
inline constexpr Topic<NetworkState> kGuildWarMapSwitched{238};

}  // namespace oblin
