/*
 * Tests the two preparations for the prologue's fight without starting a game: lending skills to a
 * hero and loading monsters from the database.
 */
#include "screens/login/PrologueFight.h"

#include "core/SQLiteManager.h"
#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

// Missing skills are filled in around the equipped one: 220001 and 220003 take its damage factor
// and the free slots 1 and 2. The entry for 220004 exists already and must stay as it is. Without
// a hero or an equipped skill nothing is added.
TEST(PrologueFightSetUp, TheOtherSkillsOfTheClassAreLentAsCopiesOfTheEquippedOne) {
    CPersonalInfo me;
    me.skills[220002] = {.skillId = 220002, .slot = 0, .damageFactor = 1.5f};
    me.skills[220004] = {.skillId = 220004};
    PrologueFight::lendClassSkills(me);
    EXPECT_EQ(me.skills.size(), 2u) << "no hero";

    me.heroes.emplace_back().occupation = 1;
    PrologueFight::lendClassSkills(me);
    EXPECT_EQ(me.skills, (SkillMap{{220001, {.skillId = 220001, .slot = 1, .damageFactor = 1.5f}},
                                   {220002, {.skillId = 220002, .slot = 0, .damageFactor = 1.5f}},
                                   {220003, {.skillId = 220003, .slot = 2, .damageFactor = 1.5f}},
                                   {220004, {.skillId = 220004}}}));

    me.skills = {{220001, {.skillId = 220001}}};
    PrologueFight::lendClassSkills(me);
    EXPECT_EQ(me.skills.size(), 1u) << "nothing equipped";
}

TEST(PrologueFightSetUp, MonstersComeInWavesWithTheFactorsOfTheirSkills) {
    usePack();
    // The rows put monster 1 and monster 2 into wave 2, and monster 2 alone into wave 1.
    ASSERT_TRUE(db().executeScript(R"(
        DELETE FROM tbl_new_packaging_monster_conf;
        INSERT INTO tbl_new_packaging_monster_conf VALUES (2, 1, 10, 20), (1, 2, 30, 40), (2, 2, 50, 60);
        INSERT INTO tbl_new_packaging_monster_info_conf (ID, NAME, pugong, juegong) VALUES
            (1, 'Boss', '210001', '7'), (2, 'Imp', '210001', '');
        UPDATE tbl_skill_conf SET FACTOR = 2.5 WHERE ID = 210001;)"));
    CurInstInfo instance;
    // An entry from before the loading; with two waves expected afterwards, it must be gone.
    instance.add(9, {});
    PrologueFight::loadMonsters(instance);

    ASSERT_EQ(instance.waves.size(), 2u);
    ASSERT_EQ(instance.waves[2].size(), 2u);
    const CMonsterSingle& boss = instance.waves[2][0];
    EXPECT_EQ(std::tuple(boss.name, boss.x, boss.y), std::tuple("Boss", 10, 20));
    // Skill 7 is given no factor here and still gets an entry, with 0. The Imp's empty second
    // skill adds none.
    EXPECT_EQ(boss.skillFactors, (std::map<int, float>{{7, 0.f}, {210001, 2.5f}}));
    EXPECT_EQ(instance.waves[2][1].skillFactors.size(), 1u);
}

}  // namespace
}  // namespace oblin::test
