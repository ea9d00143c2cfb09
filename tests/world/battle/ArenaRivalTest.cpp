// The computer's copy of an arena rival, made of the challenge answer and his class's row.
#include "world/battle/ArenaRival.h"

#include "support/PackTest.h"

namespace oblin::test {
namespace {

// Builds a rival from a hand-made challenge answer and checks which of the two sources each value
// came from. mageAnswer fills in the answer, getRoleResources reads the class's row, and
// arenaRivalOf joins them. Level, life, attack and ratings follow the answer, while the normal
// attacks, the speed, the waiting time and the alarm radius follow the row.
constexpr int kMage = 1;
constexpr int kNoSkillRow = 999999;

ArenaEnemyRetInfo mageAnswer(std::vector<ArenaOfflineSkillInfo> skills) {
    ArenaEnemyRetInfo answer;
    answer.entity = {.level = 8, .maxLife = 1700, .life = 1700, .roleId = 9108, .occupation = kMage};
    answer.entity.name = "Ysolde";
    answer.entity.attack.normal = 150;
    answer.entity.ratings.crit = 0.12f;
    answer.skills = std::move(skills);
    return answer;
}

using ArenaRivalCopy = PackTest;

TEST_F(ArenaRivalCopy, TakesTheAnswersValuesAndSkillsThenItsClassesNormalAttacks) {
    const ArenaRoleConfig role = getRoleResources(kMage);
    // The extra parentheses keep the macro from taking the commas in the braces for its own.
    EXPECT_EQ(role.normalAttacks, (std::vector{120001, 120002, 120003}));
    EXPECT_EQ(role.speed, 230);

    // The second names a normal attack, which keeps the answer's entry.
    const auto rival = arenaRivalOf(mageAnswer({{.id = 220002, .factor = 2.5, .extraHurt = 7},
                                                {.id = 120001, .factor = 9, .extraHurt = 1},
                                                {.id = kNoSkillRow, .factor = 1}}),
                                    role);
    // Stops the test here, since all the lines below reach into the rival.
    ASSERT_TRUE(rival);
    EXPECT_EQ(rival->body, "20");
    EXPECT_EQ(rival->values.kind, kArenaRivalKind);
    EXPECT_EQ(std::tie(rival->values.level, rival->values.life, rival->values.maxLife), std::tuple(8, 1700, 1700));
    EXPECT_EQ(rival->values.attack.normal, 150);
    EXPECT_FLOAT_EQ(rival->values.ratings.crit, 0.12f);
    EXPECT_EQ(rival->values.reactionFlags & 0x3F, 0) << "neither side is thrown, floored or pushed";

    // Three skills of the answer and three normal attacks, with 120001 in both and stored once.
    ASSERT_EQ(rival->skills.size(), 5u);
    EXPECT_FLOAT_EQ(rival->skills.at(220002).damageFactor, 2.5f);
    EXPECT_EQ(rival->skills.at(220002).extraDamage, 7);
    EXPECT_FLOAT_EQ(rival->skills.at(120001).damageFactor, 9);
    // The answer does not name 120003, so this factor cannot come from there.
    EXPECT_FLOAT_EQ(rival->skills.at(120003).damageFactor, 1.6f);

    const str_ai_property& ai = rival->ai;
    EXPECT_EQ(ai.skills[0].skillId, 220002);
    EXPECT_EQ(ai.skills[0].coolDown, 7);
    EXPECT_EQ(ai.skills[2].skillId, kNoSkillRow);
    EXPECT_EQ(ai.skills[2].coolDown, 0) << "a skill without a row is still used";
    // Slots beyond the answer's three skills hold 0.
    EXPECT_EQ(ai.skills[3].skillId, 0);
    EXPECT_EQ(ai.normalSkill, 120001);
    EXPECT_EQ(ai.readyWait, role.standWait);
    EXPECT_EQ(std::tie(ai.skillChance, ai.pathTime, ai.alarmRadius),
              std::tie(role.skillRate, role.pathTime, role.alarmRadius));
    EXPECT_FLOAT_EQ(ai.speed, 230);
}

TEST_F(ArenaRivalCopy, OnlyTenSkillsAreSlotsAndAClassWithoutABodyMakesNoRival) {
    std::vector<ArenaOfflineSkillInfo> many;
    for (int id = 0; id < 12; ++id) many.push_back({.id = 500000 + id, .factor = 1});
    const auto rival = arenaRivalOf(mageAnswer(many), getRoleResources(kMage));
    ASSERT_TRUE(rival);
    // All twelve skills and the three normal attacks are kept here, though the AI has just ten
    // slots. The last slot therefore holds the tenth skill, 500009.
    EXPECT_EQ(rival->skills.size(), 15u);
    EXPECT_EQ(rival->ai.skills.back().skillId, 500009);

    ArenaEnemyRetInfo stranger = mageAnswer({});
    // One number below the classes and one without a body. Both must give an empty result instead
    // of a rival that cannot be drawn.
    for (const int occupation : {-1, 3}) {
        stranger.entity.occupation = occupation;
        EXPECT_FALSE(arenaRivalOf(stranger, getRoleResources(occupation))) << occupation;
    }
}

}  // namespace
}  // namespace oblin::test
