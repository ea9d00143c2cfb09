// The skills that a hero takes into a fight, and their sounds.
#pragma once

#include <vector>

#include "model/skill/SkillInfoEx.h"

namespace oblin {

class Player;

// Creates his normal attacks and his equipped skills, so that none has to load in mid-fight.
void preloadHeroSkills(Player& hero);
// Those of his attacks, of his equipped skills and of the monsters he will hit.
void preloadFightSounds(const Player& hero);

// The fighting pet's skill has a button, and so a place among the hero's skills, only while a fight lasts.
void resetWarPetSkill(bool add);
// Takes back the skills that the prologue lent: all equipped ones but the first.
void closeUnnecessarySkill();

// Appends the normal attacks and then the skills of a class, for a player whose own are not known.
void getPlayerSkillInfoByOccu(std::vector<SkillInfoEx>& list, int occupation);

}  // namespace oblin
