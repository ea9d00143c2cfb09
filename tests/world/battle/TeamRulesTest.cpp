// The rules of a team's fight, without a window: whose records are played, how deaths count, and when it is won.
#include <gtest/gtest.h>

#include "world/battle/InstMonstInfo.h"
#include "world/battle/Judge.h"
#include "world/battle/TeamReadiness.h"

namespace oblin::test {
namespace {

using enum FightOutcome;
using enum PassRule;

constexpr bool kBoss = true;
// Only the first two are passed to expect, so records with the third id must never be held back by
// the waiting.
constexpr int kBea = 7, kCid = 8, kMonster = 20001;

// The boss 2 comes in the first wave, monster 3 in the second.
InstMonstInfo teamWaves() {
    // AnyWave lets a death count whichever wave is current. The stage built further down leaves
    // this argument out and gets the stricter count.
    return InstMonstInfo{{{{1}, {2, kBoss}}, {{3}}}, DeathCount::AnyWave};
}

// The two numbers before the id make up a place, which is what marks a record as one the readiness
// check may swallow.
OnlineSyncData placeOf(int id) {
    return {100, 60, id};
}

TEST(TeamReadiness, EachMatesFirstPlaceIsSwallowedAndPlacesWaitForAllButOthersPass) {
    TeamReadiness readiness;
    readiness.expect(kBea);
    readiness.expect(kCid);
    const OnlineSyncData blow{.entityId = kBea, .skills = {{100030, 0}}};

    EXPECT_TRUE(readiness.admits(blow)) << "a record without a place is played from the start";
    EXPECT_TRUE(readiness.admits(placeOf(kMonster))) << "monsters are no team-mates";
    // The same record gets three answers in turn, so the order matters: the first is used up as
    // Bea's arrival, the second is held because Cid is still expected, and the last passes once he
    // is forgotten.
    EXPECT_FALSE(readiness.admits(placeOf(kBea))) << "his arrival";
    EXPECT_FALSE(readiness.admits(placeOf(kBea))) << "Cid has not come yet";
    EXPECT_FALSE(readiness.canStart());

    readiness.forget(kCid);
    EXPECT_TRUE(readiness.canStart()) << "one who left is waited for no longer";
    EXPECT_TRUE(readiness.admits(placeOf(kBea)));
}

TEST(TeamWaves, ADeathCountsOnceInWhicheverWaveItIsReported) {
    InstMonstInfo waves = teamWaves();
    EXPECT_EQ(waves.bossesLeft(), 1);
    waves.setState(WaveState::Running);
    EXPECT_TRUE(waves.countDeath(1));
    waves.advance();
    EXPECT_TRUE(waves.countDeath(2)) << "the word of the first wave's last death came late";
    EXPECT_FALSE(waves.countDeath(2));
    EXPECT_FALSE(waves.countDeath(99));
    EXPECT_EQ(waves.killed(), 2);
    EXPECT_EQ(waves.bossesLeft(), 0) << "a boss of an earlier wave counts too";

    // The same three monsters, built without AnyWave. After advance only monster 3 can still
    // count, so the death of 2 is refused.
    InstMonstInfo stage{{{{1}, {2, kBoss}}, {{3}}}};
    stage.advance();
    EXPECT_FALSE(stage.countDeath(2)) << "a stage counts only its current wave";
}

TEST(TeamJudge, APassNeedsARunningWaveAndATimeOutATimeLimit) {
    const auto judge = [](FightRuleData rule, std::initializer_list<int> deaths, bool lastWave, WaveState state,
                          int timeLeft = 1000) {
        // Deaths are counted before the advance, so in the {1, 2, 3} cases monster 3 is counted
        // while the first wave is still current; only AnyWave makes that possible.
        InstMonstInfo waves = teamWaves();
        for (const int id : deaths) waves.countDeath(id);
        if (lastWave) waves.advance();
        waves.setState(state);
        return Judge::teamOutcome(rule, waves, timeLeft, false);
    };
    const FightRuleData killAll{.type = KillAll}, bosses{.type = KillBosses},
        killTwo{.type = KillCount, .killTarget = 2};
    // With timeLeft 0 this rule ends in TimedOut, while a rule that leaves timeLimit unset stays
    // Undecided at the same 0.
    const FightRuleData timed{.timeLimit = 6000, .type = KillAll};
    using enum WaveState;
    EXPECT_EQ(judge(killAll, {1, 2, 3}, true, Running), Won);
    EXPECT_EQ(judge(killAll, {1, 2, 3}, true, NotStarted), Undecided) << "the last wave must be on";
    EXPECT_EQ(judge(killAll, {1, 2}, false, Running), Undecided);
    EXPECT_EQ(judge(bosses, {2}, false, Running), Won) << "the boss fell in the first wave";
    EXPECT_EQ(judge(killTwo, {1, 2}, false, Running), Won);
    EXPECT_EQ(judge(killTwo, {1}, false, Running), Undecided);
    EXPECT_EQ(judge(timed, {}, false, Running, 0), TimedOut);
    EXPECT_EQ(judge({.type = KillCount, .killTarget = 5}, {}, false, Running, 0), Undecided)
        << "without a time limit nothing runs out";
}

}  // namespace
}  // namespace oblin::test
