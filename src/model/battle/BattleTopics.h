// The notifications between a battle, its entities, its HUD, the result screen and the story dialogue.
#pragma once

#include "core/notify/Topic.h"
#include "model/battle/FightResults.h"
#include "model/battle/FightRuleData.h"

namespace oblin {

// ---- To the HUD.

enum class BattleEvent {
    EntityChanged = 0,  // DynamicEntityInfo
    Awarded = 1,        // InstLogic2UIMsg
    Combo = 2,          // int: the hits of the running chain
    GoAheadArrow = 3,   // bool: shown
    Input = 4,          // bool: accepted
};
inline constexpr Topic<NotifyData> kBattleEvent{163};

struct KillCount {
    int killed = 0;  ///< Never above the target.
    int target = 0;
};

inline constexpr Topic<FightRuleData> kFightRuleSet{262};
/// In centiseconds.
inline constexpr Topic<int> kTimeLeftChanged{259};
inline constexpr Topic<KillCount> kKillCountChanged{260};
inline constexpr Topic<> kEndTextsDue{268};
inline constexpr Topic<> kFightWon{197};
inline constexpr Topic<InstFailedMsg> kFightLost{196};
/// The server's answer to leaving the fight, good or bad.
inline constexpr Topic<NetworkState> kFightLeaveAnswered{271};

// ---- From the HUD.

inline constexpr Topic<> kFightHudBuilt{263};
inline constexpr Topic<> kScreenShakeDue{264};
inline constexpr Topic<> kStartCountdownEnded{265};
inline constexpr Topic<> kEndTextsStamped{269};

// ---- Around the result screen.

/// The screen is ready for the awards, so the battle claims them.
inline constexpr Topic<> kResultScreenReady{267};
inline constexpr Topic<InstLogic2UIMsg> kFightAwardsArrived{198};
/// An open result screen goes to the city now, whatever the server said.
inline constexpr Topic<> kFightLeaveForced{270};
inline constexpr Topic<> kHeroRevived{246};
inline constexpr Topic<NetworkState> kTeamFightLeft{247};
// A team's victory: the badge, time, kills, best combo and stars.
inline constexpr Topic<InstSucceedMsg> kTeamFightWon{248};

// ---- Story dialogue.

enum class DramaMoment { BeforeWave = 1, AfterWave = 2 };

/// The prologue's start button asks the battle for the drama of this moment.
inline constexpr Topic<DramaMoment> kDramaRequested{209};
/// The battle asks its scene to play a drama; the sub-type is its id.
inline constexpr Topic<NotifyData> kDramaDue{111};
/// The drama has folded away...
inline constexpr Topic<> kDramaClosed{112};
/// ...and the scene has shown its HUD again.
inline constexpr Topic<> kDramaEnded{276};

}  // namespace oblin
