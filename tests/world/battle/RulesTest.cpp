// The rules of a battle, without a window.
#include <gtest/gtest.h>

#include "core/SQLiteManager.h"
#include "support/Phone.h"
#include "world/battle/Countdown.h"
#include "world/battle/GoAhead.h"
#include "world/battle/InstDeliverEntity.h"
#include "world/battle/InstMonstInfo.h"
#include "world/battle/Judge.h"
#include "world/battle/PassConfigData.h"

namespace oblin::test {
namespace {

using enum FightOutcome;
using enum PassRule;

// Checks the rules that decide a battle on plain values: waves, outcomes, stars, the countdown,
// the walk to the next section, the portal's place and the stages read from the database. twoWaves
// and after build the wave states that the outcome table is judged on, so no fight has to be
// played. The stage test is the one that needs the database and loads it with usePack before it
// adds its rows.
constexpr bool kBoss = true;

// Monsters 1 and 2, then monster 3 and the boss 4.
InstMonstInfo twoWaves() {
    return InstMonstInfo{{{{1}, {2}}, {{3}, {4, kBoss}}}};
}

// Runs the waves until these have fallen.
InstMonstInfo after(std::initializer_list<int> deaths, InstMonstInfo waves = twoWaves()) {
    waves.setState(WaveState::Running);
    for (const int id : deaths) {
        // A death outside the current wave is refused, and that is the sign to move on and count
        // it again. With 1, 2, 3 the first wave refuses the 3, and the second takes it. The waves
        // do not advance after the last death, so after({1, 2}) still stands in the first wave.
        if (waves.countDeath(id)) continue;
        waves.advance();
        waves.setState(WaveState::Running);
        waves.countDeath(id);
    }
    return waves;
}

TEST(Waves, MonstersComeInOrderAndEachIsCountedOnce) {
    InstMonstInfo waves{{{{1}, {2}, {3}, {4}}, {{5}}}};
    EXPECT_EQ(waves.spawnFirst(2), (std::vector{1, 2}));
    EXPECT_TRUE(waves.spawn(3));
    EXPECT_FALSE(waves.spawn(3));
    // Despite its name this hands out the next monster that has not come yet: 4, and then nothing.
    EXPECT_EQ(waves.getMonsterLeft(), 4);
    EXPECT_EQ(waves.getMonsterLeft(), std::nullopt);

    EXPECT_TRUE(waves.countDeath(2));
    EXPECT_FALSE(waves.countDeath(2));
    EXPECT_FALSE(waves.countDeath(5)) << "not of this wave";
    EXPECT_EQ(waves.killed(), 1);
    // Counts over all waves: five monsters less the one that fell.
    EXPECT_EQ(waves.monstersLeft(), 4);

    waves.advance();
    // A negative number brings none, and one that is too large brings just those there are.
    EXPECT_TRUE(waves.spawnFirst(-1).empty());
    EXPECT_EQ(waves.spawnFirst(1000), std::vector{5});
    waves.advance();
    waves.advance();
    // Advancing stops behind the last wave, at the number of waves, and nothing can be spawned
    // from there.
    EXPECT_EQ(waves.currentWave(), 2);
    EXPECT_TRUE(waves.spawnFirst(1).empty());
}

TEST(PassRules, DecideTheOutcome) {
    const InstMonstInfo earlyBoss{{{{1, kBoss}}, {{2, kBoss}, {3}}}};
    InstMonstInfo over = after({1, 2}, earlyBoss);
    // after leaves the second wave current with monster 3 still up. One more advance puts the
    // waves behind their end, which counts as a win under KillBosses.
    over.advance();
    // The order of the checks matters when several things happen at once: running out of time goes
    // before a win, and a win before the hero's death. A rule without a timeLimit never times out,
    // so the rows with a timeLeft of 0 and no limit are judged by their deaths alone.
    const struct {
        const char* what;
        FightRuleData rule;
        InstMonstInfo waves;
        int timeLeft;
        bool heroDead;
        FightOutcome outcome;
    } cases[] = {
        {"one left", {.type = KillAll}, after({1, 2, 4}), 0, false, Undecided},
        {"all fallen", {.type = KillAll}, after({1, 2, 3, 4}), 0, false, Won},
        {"the boss is enough", {.type = KillBosses}, after({1, 2, 4}), 0, false, Won},
        {"an early boss does not count", {.type = KillBosses}, after({1, 2}, earlyBoss), 0, false, Undecided},
        {"but the last wave's end does", {.type = KillBosses}, over, 0, false, Won},
        {"one short", {.type = KillCount, .killTarget = 3}, after({1, 2}), 0, false, Undecided},
        {"enough", {.type = KillCount, .killTarget = 3}, after({1, 2, 3}), 0, false, Won},
        {"death", {.type = KillAll}, after({1}), 0, true, HeroDied},
        {"a win before death", {.type = KillAll}, after({1, 2, 3, 4}), 0, true, Won},
        {"just in time", {.timeLimit = 100, .type = KillAll}, after({1, 2, 3, 4}), 1, false, Won},
        {"time before a win", {.timeLimit = 100, .type = KillAll}, after({1, 2, 3, 4}), 0, false, TimedOut},
        {"no rule, no time-out", {.timeLimit = 100, .type = None}, after({1}), 0, false, Undecided},
    };
    for (const auto& [what, rule, waves, timeLeft, heroDead, outcome] : cases)
        EXPECT_EQ(Judge::outcome(rule, waves, timeLeft, heroDead), outcome) << what;
}

TEST(PassRules, AreRevisedToWhatTheStageHolds) {
    EXPECT_EQ(Judge::revised({.type = KillBosses}, twoWaves()).type, KillBosses);
    // Without a boss on the stage the rule turns into KillAll. A kill target above the number of
    // monsters is lowered to it, 5 to 4 here, and a smaller one stays.
    EXPECT_EQ(Judge::revised({.type = KillBosses}, InstMonstInfo{{Wave{{1}, {2}}}}).type, KillAll);
    EXPECT_EQ(Judge::revised({.type = KillCount, .killTarget = 5}, twoWaves()).killTarget, 4);
    EXPECT_EQ(Judge::revised({.type = KillCount, .killTarget = 3}, twoWaves()).killTarget, 3);
}

TEST(Scoring, EveryWinHasAStar) {
    // The limits belong to the lower score: exactly 60 seconds gives two stars, and exactly 120
    // gives one.
    const std::pair<float, int> cases[] = {{59.9f, 3}, {60, 2}, {119.9f, 2}, {120, 1}, {500, 1}};
    for (const auto& [seconds, stars] : cases) EXPECT_EQ(Judge::stars(seconds), stars) << seconds;
}

TEST(Countdown, FollowsGameTimeAtAnyFrameRate) {
    for (const int rate : {30, 60, 240}) {
        Countdown clock;
        clock.set(6000);
        int frames = 0;
        for (; clock.timeLeft() > 0; ++frames) clock.advance(1.f / static_cast<float>(rate));
        // The clock counts hundredths, so 6000 is 60 seconds. One frame of tolerance allows for
        // the rounding of the summed floats.
        EXPECT_NEAR(frames, 60 * rate, 1);

        // Time that passes after zero must not be owed: ten more seconds give the full 1000.
        clock.advance(5);
        clock.addSeconds(10);
        EXPECT_EQ(clock.timeLeft(), 1000);
    }
}

TEST(GoAhead, TakesOneSecondToOneAndAHalfAndOpensTheBand) {
    constexpr GoAhead kWay{800, 1800};
    EXPECT_FLOAT_EQ(kWay.walkSeconds(0, 100, 240), 1.5f);
    EXPECT_FLOAT_EQ(kWay.walkSeconds(-200, 700, 240), 1.25f);
    EXPECT_FLOAT_EQ(kWay.walkSeconds(-200, 1000, 240), 1);
    // A speed of 0 gives the longest time instead of a division by zero.
    EXPECT_FLOAT_EQ(kWay.walkSeconds(-200, 1000, 0), 1.5f);
    EXPECT_EQ(kWay.walkTarget({300, 77}), Vec2(1005, 77));

    // A free walk joins the old section with the next, 0 to 1800, so that the hero can cross over.
    // A cut allows the next section alone at once.
    EXPECT_EQ(kWay.bandMeanwhile(GoType::FreeWalk, {0, 0, 1000, 225}), Rect(0, 0, 1800, 225));
    EXPECT_EQ(kWay.bandMeanwhile(GoType::Cut, {0, 0, 1000, 225}), Rect(800, 0, 1000, 225));
}

TEST(Portal, IsMovedToWhereTheHeroCanReachIt) {
    // The portal keeps 100 from the right and upper edges of the band: 1800 - 100 and 225 - 100. A
    // point that already fits is not moved.
    EXPECT_EQ(InstDeliverEntity::pointWithin({800, 0, 1000, 225}, {5000, 400}), Vec2(1700, 125));
    EXPECT_EQ(InstDeliverEntity::pointWithin({800, 0, 1000, 225}, {1650, 70}), Vec2(1650, 70));
}

TEST(Stages, ShortEntriesAreSkippedAndARuleWithoutATypeGoesOn) {
    usePack();
    db().execute(
        "INSERT INTO tbl_pass_config (ID, LEVEL_ID, ORDER_NO, PASS_TYPE, PASS_TIME, DRAMA_ID, SUPPLY_RES) VALUES"
        "(1, 1, '2,1', '3:7', 90, '5#1,6#2#2,,7#1#1', '7001#10,7002#30#40'), (1, 2, '', '', 30, '', ''),"
        "(1, 3, '', '', 0, '', '')");
    const auto stages = loadStages(1);
    ASSERT_EQ(stages.size(), 3u);
    const PassConfigData& first = stages.at(0);
    // The groups in ORDER_NO count from 1 and are stored from 0, so '2,1' becomes 1, 0.
    EXPECT_EQ(first.waveGroups, (std::vector{1, 0}));
    // An entry is drama, wave and moment, with the wave counted from 1: 7#1#1 plays before wave 0
    // and 6#2#2 after wave 1. The 5#1 has no moment and is skipped, like the supply 7001#10
    // without its second coordinate.
    EXPECT_EQ(first.dramaAt(0, DramaMoment::BeforeWave), 7);
    EXPECT_EQ(first.dramaAt(1, DramaMoment::AfterWave), 6);
    EXPECT_EQ(first.dramaAt(1, DramaMoment::BeforeWave), std::nullopt);
    ASSERT_EQ(first.supplies.size(), 1u);
    EXPECT_EQ(first.supplies[0].position, Vec2(30, 40));

    FightRuleData rule;
    getFightRuleFromDB(rule, 1, 0);
    EXPECT_EQ(rule, (FightRuleData{1, 1, 9000, KillCount, 7}));
    getFightRuleFromDB(rule, 1, 1);
    // The second row has no type, so the same rule object keeps KillCount and 7 from the first and
    // takes over just the stage and the 30 seconds.
    EXPECT_EQ(rule, (FightRuleData{1, 2, 3000, KillCount, 7}));
    getFightRuleFromDB(rule, 1, 2);
    // With neither a type nor a time in the row, the rule of the stage before does not go on.
    EXPECT_EQ(rule.type, None);
    getFightRuleFromDB(rule, 107);
    EXPECT_EQ(rule, (FightRuleData{107, 3, 9000, KillCount, 10}));
}

}  // namespace
}  // namespace oblin::test
