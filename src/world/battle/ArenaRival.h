// The computer's copy of an arena rival: what the challenge answer and his class's row make of him.
#pragma once

#include <optional>

#include "model/arena/ArenaOffline.h"
#include "model/arena/ArenaRoleConfig.h"
#include "model/skill/SkillInfoEx.h"
#include "world/ai/AIProperty.h"

namespace oblin {

// The kind of fighter the HUD shows as an enemy player.
inline constexpr AttributeKind kArenaRivalKind{9};
// What a fight against a copy may not do to either side: throw, knock down, float, push back or stagger.
inline constexpr std::uint8_t kArenaNoReactions = 0x3F;

// The rows of "tbl_role_conf" of the class: the lists of all rows, the last row's tuning.
ArenaRoleConfig getRoleResources(int occupation);
// FACTOR of the skill's row into the entry; without a row it keeps what it had.
void getEnemySkillFromDB(SkillInfoEx& entry, int skillId);

struct ArenaRival {
    std::string_view body;
    DynamicEntityInfo values;
    // The answer's skills, then his class's normal attacks; an id keeps its first entry.
    SkillMap skills;
    // Without the ids and places, which the fight fills in.
    str_ai_property ai;
};

// None for a class that has no body, which no fight can be set up with.
std::optional<ArenaRival> arenaRivalOf(const ArenaEnemyRetInfo& answer, const ArenaRoleConfig& role);

}  // namespace oblin
