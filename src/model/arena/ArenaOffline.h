// The offline arena, a ladder of stored copies of other players.
#pragma once

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/entity/DynamicEntityInfo.h"
#include "model/goods/Awards.h"

#include <string>
#include <vector>

namespace oblin {

/// One line of the battle log.
struct ArenaFightInfo {
    std::string time;
    int wasChallenged = 0;  ///< Not 0 when the rival was the challenger.
    int rivalId = 0;
    std::string rivalName;
    int result = 0;  ///< Not 0 when the player won.
    int ranking = 0;
    int fightId = 0;

    bool operator==(const ArenaFightInfo&) const = default;
};

/// A rival who can be challenged.
struct ArenaEnemyInfo {
    std::string name;
    int level = 0;
    int rank = 0;
    int fightPower = 0;
    int id = 0;
    int lucky = 0;
    int occupation = 0;

    bool operator==(const ArenaEnemyInfo&) const = default;
};

/// News of a duel that changed the ladder.
struct ArenaNotice {
    int type = 0;
    int firstId = 0;
    std::string firstName;
    int secondId = 0;
    std::string secondName;
    int number = 0;

    bool operator==(const ArenaNotice&) const = default;
};

struct ArenaGetInfo {
    int result = -1;
    int rank = 0;
    GoodsCounts awards;  ///< What that rank earns.
    std::vector<ArenaFightInfo> battleLog;
    ArenaNotice notice;
    std::vector<ArenaEnemyInfo> rivals;
    int challengesLeft = 0;
    int challengePrice = 0;
};

/// One row of the hero board. The last four values are only carried, under the server's names.
struct HeroRankInfo {
    int rank = 0;
    std::string name;
    int level = 0;
    int id = 0;
    int im = 0;
    int st = 0;
    int ic = 0;
    int ol = 0;

    bool operator==(const HeroRankInfo&) const = default;
};

struct ArenaHeroBoard {
    int result = -1;
    std::vector<HeroRankInfo> rows;
};

/// A rank that wins a prize in the coming draw.
struct ArenaCurLuckyInfo {
    int rank = 0;
    int sequence = 0;
    int type = 0;
    int value = 0;

    bool operator==(const ArenaCurLuckyInfo&) const = default;
};

/// A prize of the last draw, with its winner.
struct ArenaPrevLuckyInfo : ArenaCurLuckyInfo {
    int playerId = 0;
    int sex = 0;
    std::string name;
    int bingo = 0;

    bool operator==(const ArenaPrevLuckyInfo&) const = default;
};

struct ArenaLuckyInfo {
    int result = -1;
    std::vector<ArenaPrevLuckyInfo> previous;
    std::vector<ArenaCurLuckyInfo> current;
};

struct ArenaChallengePurchase {
    /// The arena takes every result it does not know for a purchase, so failure has to be one it knows.
    static constexpr int kFailed = 5;

    int result = kFailed;
    int challengesLeft = 0;
    int nextPrice = 0;
};

struct ArenaOfflineSkillInfo {
    int id = 0;
    int level = 0;
    double factor = 0;
    int extraHurt = 0;
    int position = 0;
    int open = 0;

    bool operator==(const ArenaOfflineSkillInfo&) const = default;
};

/// The fighting copy of a rival: the answer to a challenge, kept until the fight is over.
struct ArenaEnemyRetInfo {
    int result = -1;
    int position = 0;
    DynamicEntityInfo entity;
    std::vector<ArenaOfflineSkillInfo> skills;
};

/// A rival's card.
struct ArenaStrikeInfo {
    int playerId = 0;
    int playerRank = 0;
    int rivalId = 0;
    int rivalRank = 0;
    int rivalLevel = 0;
    std::string rivalName;
    int rivalOccupation = 0;
};

/// The rival chosen for the next fight.
struct ArenaOfflineInfo : Singleton<ArenaOfflineInfo> {
    ArenaStrikeInfo card;
    int rivalLife = 0;
};

using ArenaStageAward = GoodsCount;

struct ArenaFightAward {
    int result = 0;
    bool isWin = false;
    std::vector<ArenaStageAward> awards;
};

enum class ArenaOutcome { Won = 0, Lost = 1 };

enum class ArenaEvent {
    Info = 0,               ///< ArenaGetInfo
    HeroBoard = 1,          ///< ArenaHeroBoard
    Notice = 2,             ///< ArenaNotice
    ChallengeBought = 3,    ///< ArenaChallengePurchase
    ChallengeAnswered = 4,  ///< ArenaEnemyRetInfo
    FightAwarded = 5,       ///< ArenaFightAward, on kArenaFightAwarded
    LuckyRanks = 34,        ///< ArenaLuckyInfo, on kArenaLuckyRanks
};

inline constexpr Topic<NotifyData> kArenaEvent{249};
inline constexpr Topic<NotifyData> kArenaLuckyRanks{250};
inline constexpr Topic<NetworkState> kArenaMapSwitched{253};
inline constexpr Topic<NotifyData> kArenaFightAwarded{254};

}  // namespace oblin
