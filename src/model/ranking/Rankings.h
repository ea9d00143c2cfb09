// The ranking lists, a page at a time.
#pragma once

#include "core/notify/Topic.h"

#include <string>
#include <vector>

namespace oblin {

enum class RankingList { None = -1, FightPower = 0, Level = 1, Arena = 2, Reputation = 3, Tower = 4 };

inline constexpr int kRanksPerPage = 10;

/// Pages and ranks both count from 1.
constexpr int firstRankOfPage(int page) {
    return (page - 1) * kRanksPerPage + 1;
}

struct PlayerRankingInfo {
    int rank = -1;
    int value = -1;
    int playerId = -1;
    std::string name;
    int occupation = -1;
    std::string guildName;
    int camp = -1;

    // Only in the tower's list.
    int floorId = -1;
    int towerScore = -1;
    int fightPower = 0;

    bool operator==(const PlayerRankingInfo&) const = default;
};

struct AllPlayerRankingInfo {
    int result = -1;
    int ownRank = -1;
    RankingList list = RankingList::None;
    std::vector<PlayerRankingInfo> rows;

    bool operator==(const AllPlayerRankingInfo&) const = default;
};

enum class RankingEvent {
    Page = 0,  ///< AllPlayerRankingInfo
    Close = 1,
};

inline constexpr Topic<NotifyData> kRankingEvent{218};

}  // namespace oblin
