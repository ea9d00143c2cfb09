/*
 * Turns a rule, the wave counts, the time left and the hero's state into an outcome. It keeps no
 * state, so it can be asked every frame. The plain and the team judgement share the time check and
 * the order of the outcomes, and differ in how they test the pass rule.
 */
#include "world/battle/Judge.h"

#include <algorithm>

#include "world/battle/InstMonstInfo.h"

namespace oblin::Judge {
namespace {

constexpr float kThreeStarSeconds = 60;
constexpr float kTwoStarSeconds = 120;

bool isMet(const FightRuleData& rule, const InstMonstInfo& waves) {
    const bool running = waves.state() == WaveState::Running;
    switch (rule.type) {
        case PassRule::None:
        case PassRule::KillAll:
            // The stage is also won once its waves have all been passed, since no wave is running
            // then.
            return !waves.hasWavesLeft() || (running && waves.isLastWave() && waves.monstersLeft() == 0);
        case PassRule::KillBosses: return !waves.hasWavesLeft() || (running && waves.bossesLeft() == 0);
        // The kill count is the one rule here that looks neither at the wave nor at its state.
        case PassRule::KillCount: return waves.killed() >= rule.killTarget;
    }
    return false;
}

// The three pass rules of a team's running wave.
bool killAllResult(const InstMonstInfo& waves) {
    return waves.monstersLeft() <= 0 && waves.isLastWave();
}

bool killAllBossResult(const InstMonstInfo& waves) {
    return waves.bossesLeft() == 0;
}

bool killSomeResult(const FightRuleData& rule, const InstMonstInfo& waves) {
    return waves.killed() >= rule.killTarget;
}

bool isMetByTeam(const FightRuleData& rule, const InstMonstInfo& waves) {
    // Unlike isMet(), this does not pass a fight whose waves have run out.
    if (waves.state() != WaveState::Running || !waves.hasWavesLeft()) return false;
    switch (rule.type) {
        case PassRule::None:
        case PassRule::KillAll: return killAllResult(waves);
        case PassRule::KillBosses: return killAllBossResult(waves);
        case PassRule::KillCount: return killSomeResult(rule, waves);
    }
    return false;
}

bool isTimedOut(const FightRuleData& rule, int timeLeft) {
    // A rule of type None or a limit of 0 never times out. The time left is in whole units, so 0
    // is the first value that ends the fight.
    return rule.type != PassRule::None && rule.timeLimit > 0 && timeLeft < 1;
}

}  // namespace

FightRuleData revised(FightRuleData rule, const InstMonstInfo& waves) {
    // With no boss to kill, the rule would be met as soon as the first wave runs.
    if (rule.type == PassRule::KillBosses && waves.bossesLeft() == 0) rule.type = PassRule::KillAll;
    // A target of 50 with 32 monsters becomes 32. The monsters left are the whole stage's only
    // before the first death, so the rule has to be revised by then.
    if (rule.type == PassRule::KillCount) rule.killTarget = std::min(rule.killTarget, waves.monstersLeft());
    return rule;
}

FightOutcome outcome(const FightRuleData& rule, const InstMonstInfo& waves, int timeLeft, bool heroDead) {
    if (isTimedOut(rule, timeLeft)) return FightOutcome::TimedOut;
    if (isMet(rule, waves)) return FightOutcome::Won;
    return heroDead ? FightOutcome::HeroDied : FightOutcome::Undecided;
}

FightOutcome teamOutcome(const FightRuleData& rule, const InstMonstInfo& waves, int timeLeft, bool heroDead) {
    if (isTimedOut(rule, timeLeft)) return FightOutcome::TimedOut;
    if (isMetByTeam(rule, waves)) return FightOutcome::Won;
    return heroDead ? FightOutcome::HeroDied : FightOutcome::Undecided;
}

int stars(float seconds) {
    // The limits belong to the lower grade: 59.9 seconds give 3 stars, 60 give 2 and 120 give 1.
    return seconds < kThreeStarSeconds ? 3 : seconds < kTwoStarSeconds ? 2 : 1;
}

}  // namespace oblin::Judge
