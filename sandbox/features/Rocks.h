// The rock bag: gem rocks by kind, apart from the grids, and set into the holes of worn pieces.
#pragma once

#include "sandbox/Hero.h"

namespace sandbox {

class World;

bool isRock(int goodsId);
/// Rocks that are not in the table are lost.
void addRocks(World& world, Hero& hero, int goodsId, int count);
/// How many rocks of that goods id lie in his rock bag.
int rocksHeld(World& world, const Hero& hero, int goodsId);
/// What a new hero finds in his rock bag.
void packStartingRocks(World& world, Hero& hero);

}  // namespace sandbox
