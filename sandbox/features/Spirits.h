// The spirits: their bag of sixteen grids, the eight slots of the hero, the hunting house and the shop.
#pragma once

#include "sandbox/Hero.h"

namespace sandbox {

class World;

/// What decides which of two spirits absorbs the other.
struct SpiritRank {
    int quality = 0;
    int grade = 0;
    int experience = 0;
};

/// True when `source` absorbs `target`: the higher quality, then grade, then experience; the target on a tie.
bool sourceAbsorbs(const SpiritRank& source, const SpiritRank& target);
/// The grade that a spirit of that quality has with that much experience.
int spiritGrade(World& world, int quality, int experience);
/// The experience that a spirit of that quality gives the one that absorbs it, besides its own.
int spiritBaseExperience(World& world, int quality);

}  // namespace sandbox
