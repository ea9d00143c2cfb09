// The rules of a hit: how much it hurts, and whether it is a crit, dodged or blocked.
#pragma once

#include "model/entity/DynamicEntityInfo.h"
#include "model/skill/SkillInfoEx.h"

namespace oblin {

// A skill's "TYPE": which attack meets which defence.
enum class DamageKind { None = -1, Normal = 0, Stunt = 1, Magic = 2 };

enum class HitOutcome { Plain, Crit, Dodge, Block };

struct Hurt {
    int damage = 0;
    HitOutcome outcome = HitOutcome::Plain;

    bool operator==(const Hurt&) const = default;
};

inline constexpr int kHurtRollRange = 100'000;

// 0 to kHurtRollRange. The low rolls are crits, then come dodges, then blocks.
int rollForHurt();
Hurt computeHurt(const DynamicEntityInfo& attacker, const DynamicEntityInfo& defender, DamageKind kind,
                 const SkillInfoEx& skill, int roll);

}  // namespace oblin
