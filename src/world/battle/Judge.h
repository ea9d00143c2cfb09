// Whether a stage is won or lost, and how well it went.
#pragma once

#include "model/battle/FightRuleData.h"

namespace oblin {

class InstMonstInfo;

enum class FightOutcome { Undecided = 0, Won = 1, HeroDied = 2, TimedOut = 3 };

namespace Judge {

// The rule, made possible to meet with the monsters that the stage really has.
FightRuleData revised(FightRuleData rule, const InstMonstInfo& waves);
// Time running out comes before a win, and a win before the hero's death.
FightOutcome outcome(const FightRuleData& rule, const InstMonstInfo& waves, int timeLeft, bool heroDead);
// A team's fight: its waves come from the server, so a pass needs its current wave to be running; kill-all needs
// the last.
FightOutcome teamOutcome(const FightRuleData& rule, const InstMonstInfo& waves, int timeLeft, bool heroDead);
// 1 to 3.
int stars(float seconds);

}  // namespace Judge
}  // namespace oblin
