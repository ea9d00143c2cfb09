// The climbing tower: three palaces whose floors are fought one after another.
#pragma once

#include <optional>
#include <utility>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

namespace oblin {

/// The challenge types: only the first earns goods.
inline constexpr int kTowerAwardMode = 1;
inline constexpr int kTowerPracticeMode = 2;

/// What the short answers below carry last when they were read from a reply of their own command.
inline constexpr int kReplyRead = -1;

struct ClimbingTowerInfo {
    int result = -1;
    int bestScore = 0;
    int floorId = 0;
    int rank = 0;  ///< Below 1 when not ranked.
    int challengesLeft = 0;
    int palace = 0;
    int challengesBought = 0;
    int readMark = 0;  ///< kReplyRead once a reply of its own command was read.

    bool operator==(const ClimbingTowerInfo&) const = default;
};

struct ClimbingPurchase {
    int result = -1;
    int challengesLeft = 0;
    int readMark = 0;  ///< kReplyRead once a reply of its own command was read.

    bool operator==(const ClimbingPurchase&) const = default;
};

struct ClimbingStart {
    int result = -1;
    int floor = 0;
    int readMark = 0;  ///< kReplyRead once a reply of its own command was read.

    bool operator==(const ClimbingStart&) const = default;
};

/// The floor about to be fought; its monsters are in CurInstInfo.
struct ClimbingFloorInfo {
    int result = -1;
    int seconds = 0;
    int palace = 0;
    int monsterCount = 0;
    int floor = 0;
    int readMark = kReplyRead;  ///< This answer is read from any frame.

    bool operator==(const ClimbingFloorInfo&) const = default;
};

struct ClimbingExtraTime {
    int result = -1;
    int seconds = 0;
    int readMark = 0;  ///< kReplyRead once a reply of its own command was read.

    bool operator==(const ClimbingExtraTime&) const = default;
};

/// The settlement of one floor.
struct ClimbingAccountInfo {
    int score = 0;
    int recordScore = 0;
    int seconds = 0;
    int totalScore = 0;
    GoodsCounts awards;
    int result = -1;
    int nextFloor = -1;
    bool isLastFloor = false;
    bool isNewRecord = false;

    bool operator==(const ClimbingAccountInfo&) const = default;
};

enum class TowerEvent {
    Info = 0,              ///< ClimbingTowerInfo
    AwardModeBought = 1,   ///< ClimbingPurchase
    ChallengeStarted = 2,  ///< ClimbingStart
    ButtonsReleased = 3,
};

enum class TowerFightEvent {
    MonsterDied = -1000,  ///< The kind of the dead entity.
    NextFloor = 7878,
    FloorLoaded = 7879,  ///< ClimbingFloorInfo
    TimeAdded = 7880,    ///< ClimbingExtraTime
};

enum class TowerHudEvent {
    DamageDealt = -100,  ///< The damage as an int.
    FloorWon = 7979,     ///< ClimbingAccountInfo
    FloorLost = 7980,    ///< ClimbingAccountInfo
    ClimbEnded = 7981,
    /// A floor or settlement request was refused, or never answered: only the way out is left.
    Unanswered = 7982,
};

/// How a floor was lost, told to the settlement before the server's answer comes.
enum class TowerLoss { None = 3152, ByTime = 3153, ByDeath = 3154 };

/// The floor answer that came while its fight was still being built, applied once the fight stands.
class ClimbingFloorAnswer : public Singleton<ClimbingFloorAnswer> {
public:
    void keep(const ClimbingFloorInfo& floor) { unapplied_ = floor; }
    /// The one that has not been applied yet, once.
    std::optional<ClimbingFloorInfo> take() { return std::exchange(unapplied_, std::nullopt); }

private:
    std::optional<ClimbingFloorInfo> unapplied_;
};

inline constexpr Topic<NotifyData> kTowerEvent{297};
inline constexpr Topic<NotifyData> kTowerFightEvent{298};
inline constexpr Topic<NotifyData> kTowerHudEvent{299};
/// The TowerLoss as a plain int.
inline constexpr Topic<int> kTowerFloorLost{300};

}  // namespace oblin
