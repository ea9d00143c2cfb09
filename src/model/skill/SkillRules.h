// The skill panel's rules apart from its nodes: the order of its two lists, the four slots and who may rise.
#pragma once

#include <array>
#include <vector>

#include "model/skill/SkillInfo.h"

namespace oblin {

inline constexpr int kSkillSlots = 4;
/// The ids of the active skills begin here; those below are the normal attacks.
inline constexpr int kFirstActiveSkill = 210000;

using SkillSlots = std::array<int, kSkillSlots>;  ///< The skill id in each slot, -1 for none.
using SkillList = std::vector<BasicSkillInfo>;

/// Opened before closed, each in id order; the active list leaves out the normal attacks.
SkillList activeSkillsOf(const SkillInfoList& list);
SkillList passiveSkillsOf(const SkillInfoList& list);

/// From the skills' own slots; a slot outside 0..3 is none.
SkillSlots slotsOf(const SkillList& skills);
/// -1 when every slot is taken.
int firstEmptySlot(const SkillSlots& slots);

/// The skill goes into the slot, and whatever sat there leaves it.
void putIntoSlot(SkillList& skills, int skillId, int slot);
void takeOutOfSlot(SkillList& skills, int skillId);

enum class SkillRaise { Allowed, NothingSelected, Closed, AtHeroLevel };
SkillRaise canRaise(const BasicSkillInfo* skill, int heroLevel);

}  // namespace oblin
