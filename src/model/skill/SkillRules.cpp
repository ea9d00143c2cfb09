/*
 * Sorts skills into the panel's lists and works out its slots. Each skill stores its own slot and
 * slotsOf derives the array from that, so an array taken before putIntoSlot or takeOutOfSlot is
 * stale afterwards.
 */
#include "model/skill/SkillRules.h"

#include <algorithm>

namespace oblin {
namespace {

template <class Map>
SkillList openedFirst(const Map& skills, int firstId) {
    SkillList list;
    // Two passes over a map sorted by id keep id order within both groups: 210001 closed and
    // 210002 opened give 210002, 210001. The list holds copies, so changing a slot there leaves
    // the map as it was.
    for (const bool opened : {true, false}) {
        for (const auto& [id, skill] : skills) {
            if (id >= firstId && skill.opened == opened) list.push_back(skill);
        }
    }
    return list;
}

bool isSlot(int slot) {
    return slot >= 0 && slot < kSkillSlots;
}

}  // namespace

SkillList activeSkillsOf(const SkillInfoList& list) {
    return openedFirst(list.active, kFirstActiveSkill);
}

SkillList passiveSkillsOf(const SkillInfoList& list) {
    return openedFirst(list.passive, 0);
}

SkillSlots slotsOf(const SkillList& skills) {
    SkillSlots slots;
    slots.fill(-1);
    for (const BasicSkillInfo& skill : skills) {
        // When two skills claim one slot, the later in the list wins.
        if (isSlot(skill.slot)) slots[static_cast<std::size_t>(skill.slot)] = skill.skillId;
    }
    return slots;
}

int firstEmptySlot(const SkillSlots& slots) {
    const auto empty = std::ranges::find(slots, -1);
    return empty == slots.end() ? -1 : static_cast<int>(empty - slots.begin());
}

void putIntoSlot(SkillList& skills, int skillId, int slot) {
    if (!isSlot(slot)) return;
    for (BasicSkillInfo& skill : skills) {
        if (skill.skillId == skillId) {
            // Overwriting the slot also frees the skill's former one; the skill pushed out is not
            // moved there.
            skill.slot = slot;
        } else if (skill.slot == slot) {
            skill.slot = kNoSkillSlot;
        }
    }
}

void takeOutOfSlot(SkillList& skills, int skillId) {
    for (BasicSkillInfo& skill : skills) {
        if (skill.skillId == skillId) skill.slot = kNoSkillSlot;
    }
}

SkillRaise canRaise(const BasicSkillInfo* skill, int heroLevel) {
    if (!skill) return SkillRaise::NothingSelected;
    if (!skill->opened) return SkillRaise::Closed;
    // At hero level 20 a skill of level 19 may rise, one of level 20 may not.
    return skill->level < heroLevel ? SkillRaise::Allowed : SkillRaise::AtHeroLevel;
}

}  // namespace oblin
