// What entities tell the battle's HUD, besides kBattleEvent.
#pragma once

#include "model/battle/BattleTopics.h"

namespace oblin {

// In a real-time fight: an attack has been worked out, and the sync records are ready to be sent.
inline constexpr Topic<> kHeroAttackSent{0};
inline constexpr Topic<> kMonsterAttackSent{1};

}  // namespace oblin
