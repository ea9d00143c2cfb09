// What one fighter has made of a skill: where it sits and how hard it hits.
#pragma once

#include <map>

namespace oblin {

inline constexpr int kNoSkillSlot = -1;

struct SkillInfoEx {
    int skillId = -1;
    int slot = kNoSkillSlot;
    bool opened = false;
    float damageFactor = 0;  ///< Multiplies attack minus defence.
    int extraDamage = 0;
    float recoveryReduction = 0;  ///< Taken from the victim's recovery value with each hit.

    bool operator==(const SkillInfoEx&) const = default;
};

/// By skill id.
using SkillMap = std::map<int, SkillInfoEx>;

}  // namespace oblin
