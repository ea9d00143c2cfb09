// The real-time match between players: the lobby's figures, the opponents and the outcome.
#pragma once

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/entity/DynamicEntityInfo.h"
#include "model/goods/Awards.h"
#include "model/pvp/OnlineSyncData.h"

#include <string>
#include <vector>

namespace oblin {

/// The map of both the real-time and the offline arena.
inline constexpr int kArenaFightMapId = 10003;

struct OtherPlayerInitInfo {
    DynamicEntityInfo entity;
    int startPosition = -1;
    std::vector<int> skillIds;
};

struct Arena_OnlinePvpInfo : Singleton<Arena_OnlinePvpInfo> {
    int victories = 0;
    int honour = 0;
    std::vector<OtherPlayerInitInfo> opponents;
    int fightsLeft = 0;
    int purchases = 0;
    int ownStartPosition = 0;
    int ownLife = 0;
};

/// The outcome of a fight against another player, live or stored.
struct ArenaHandleData : Singleton<ArenaHandleData> {
    static constexpr int kUndecided = -1;
    static constexpr int kLost = 0;
    static constexpr int kWon = 1;

    enum class AwardKind { Honour = 0, ReputationAndCoin = 2 };

    std::vector<int> playerIds;  ///< The fighters to take off the map.
    int result = kUndecided;
    GoodsCounts awards;
    AwardKind awardKind = AwardKind::Honour;
    std::string text;
};

enum class PvpMatchStep { StartMatching = 0, CancelMatching = 1, LeaveFight = 2, FightDecided = 3 };

/// The kind of fight a sync record belongs to.
enum class PvpSyncMode { OnlinePvp = 0, GuildWar = 1 };

inline constexpr Topic<NetworkState> kPvpInfoAnswered{210};
inline constexpr Topic<NetworkState> kPvpFightBought{211};
inline constexpr Topic<ArenaHandleData> kPvpMatchChanged{212};
inline constexpr Topic<NetworkState> kPvpStrikeBegun{213};
inline constexpr Topic<> kPvpMatchFound{214};
inline constexpr Topic<OnlineSyncData> kPvpSyncArrived{215};
inline constexpr Topic<> kPvpFightReady{275};
/// The opponent's fight scene is built: the count before the fight may start.
inline constexpr Topic<> kPvpPeerReadyNow{279};
/// Neither the opponent nor the result has come yet.
inline constexpr Topic<> kPvpWaitForPeer{281};
/// The server gave the player the match before his fight scene was built: the opponent never came.
inline constexpr Topic<> kPvpWonAlready{282};

}  // namespace oblin
