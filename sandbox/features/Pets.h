// The war pets: which follows the hero and which fights beside him, and the training that they share.
#pragma once

#include "sandbox/Hero.h"

namespace sandbox {

class World;

/// A new pet of that kind, resting.
void adoptPet(World& world, Hero& hero, int kind);
/// The kind of the pet that fights beside the hero, or 0.
int fightingPet(const Hero& hero);

/// The status that a pet takes on the action, or -1 when the action is none. 0 is a release.
int petStatusAfter(int status, int action);
/// What is left to another pet when one takes `status`: one follower and one fighter at a time.
int otherPetStatus(int other, int status);

}  // namespace sandbox
