/*
 * Checks the skill rules on small hand-built lists: how skills are ordered for display, how they
 * share the four slots, and when one may be raised. The slot test reads every result back through
 * slotsOf, so the putting, the taking out and the search for an empty slot are all judged by the
 * same four-entry view.
 */
#include "model/skill/SkillRules.h"

#include <gtest/gtest.h>

namespace oblin::test {
namespace {

BasicSkillInfo skill(int id, bool opened, int slot = kNoSkillSlot, int level = 1) {
    return {.skillId = id, .level = level, .opened = opened, .slot = slot};
}

std::vector<int> idsOf(const SkillList& skills) {
    std::vector<int> ids;
    for (const BasicSkillInfo& each : skills) ids.push_back(each.skillId);
    return ids;
}

TEST(SkillRules, ListsPutTheOpenedFirstAndLeaveOutTheNormalAttacks) {
    SkillInfoList list;
    // The ids are given out of order, and 100001 is opened, so its absence below cannot come from
    // being closed. Closed 210001 comes last although its id is lower than those of the two opened
    // skills.
    for (const auto& [id, opened] : {std::pair{210003, true}, {100001, true}, {210001, false}, {210002, true}}) {
        list.active[id] = {skill(id, opened)};
    }
    for (const auto& [id, opened] : {std::pair{300002, false}, {300001, true}, {300003, true}}) {
        list.passive[id] = skill(id, opened);
    }
    EXPECT_EQ(idsOf(activeSkillsOf(list)), (std::vector{210002, 210003, 210001}));
    EXPECT_EQ(idsOf(passiveSkillsOf(list)), (std::vector{300001, 300003, 300002}));
}

TEST(SkillRules, ASlotHoldsOneSkillAndAStrangeSlotIsNone) {
    // Slots 7 and -5 lie outside 0 to 3, so skills 3 and 4 count as unplaced and indexes 2 and 3
    // read -1.
    SkillList skills{skill(1, true, 0), skill(2, true, 1), skill(3, true, 7), skill(4, true, -5)};
    EXPECT_EQ(slotsOf(skills), (SkillSlots{1, 2, -1, -1}));
    EXPECT_EQ(firstEmptySlot(slotsOf(skills)), 2);

    struct Case {
        int skillId;
        int slot;
        SkillSlots after;
    };
    const Case cases[] = {
        {2, 3, {1, -1, -1, 2}},  // it moves from the second frame to the fourth
        {3, 0, {3, 2, -1, -1}},  // and pushes out whoever sat there
        {1, 0, {1, 2, -1, -1}},
        {4, 4, {1, 2, -1, -1}},  // past the last slot nothing changes
    };
    for (const Case& c : cases) {
        // Each case changes a copy, so all of them start from skills 1 and 2 in slots 0 and 1.
        SkillList changed = skills;
        putIntoSlot(changed, c.skillId, c.slot);
        EXPECT_EQ(slotsOf(changed), c.after) << c.skillId << " into " << c.slot;
    }
    takeOutOfSlot(skills, 2);
    EXPECT_EQ(slotsOf(skills), (SkillSlots{1, -1, -1, -1}));
    EXPECT_EQ(firstEmptySlot({1, 2, 3, 4}), -1);
}

TEST(SkillRules, ASkillRisesOnlyBelowTheHerosLevel) {
    const BasicSkillInfo at29 = skill(1, true, -1, 29);
    const BasicSkillInfo at30 = skill(1, true, -1, 30);
    // At level 1 this skill is far below 30, so only its being closed can refuse the raise.
    const BasicSkillInfo closed = skill(1, false);
    EXPECT_EQ(canRaise(&at29, 30), SkillRaise::Allowed);
    EXPECT_EQ(canRaise(&at30, 30), SkillRaise::AtHeroLevel);
    EXPECT_EQ(canRaise(&closed, 30), SkillRaise::Closed);
    EXPECT_EQ(canRaise(nullptr, 30), SkillRaise::NothingSelected);
}

}  // namespace
}  // namespace oblin::test
