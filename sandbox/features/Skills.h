// A hero's skills: learnt by level, put on the fight's buttons, and raised for a price.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// Learns those of his class that his level allows, each onto a free button.
void learnSkills(World& world, Hero& hero);
/// All he can strike with. The steps of the normal attack are among them: unlisted, they would do no damage.
Json skillsAtLogin(Session& session);
/// The skills he has learnt, as a fight against his copy lists them: id, level, slot, factor and extra hurt.
Json learntSkillsOf(World& world, Hero& hero);

}  // namespace sandbox
