// What entities and the battle tell the battle's HUD.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

// In a real-time fight: an attack has been worked out, and the sync records are ready to be sent.
inline constexpr Topic<> kHeroAttackSent{0};
inline constexpr Topic<> kMonsterAttackSent{1};

enum class BattleHudEvent {
    EntityInfo = 0,  // DynamicEntityInfo
    Award = 1,       // InstLogic2UIMsg
    Combo = 2,       // int
    GoAhead = 3,     // bool
    Buttons = 4,     // bool
};
inline constexpr Topic<NotifyData> kBattleHudEvent{163};

}  // namespace oblin
