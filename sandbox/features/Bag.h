// The bag's eighty grids and the six worn pieces: what lies where, and how goods come and go.
#pragma once

#include "sandbox/Hero.h"
#include "sandbox/Json.h"

namespace sandbox {

class World;

inline constexpr int kBagGrids = 80;

/// Materials, equipment, pet cards and gifts lie in the bag; other goods are counted apart.
bool liesInBag(int goodsId);

/// Stacks what stacks, and gives each piece of equipment a grid and an instance id of its own. What finds no room is
/// lost, as it would be on a real server without mail.
void putIntoBag(Hero& hero, int goodsId, int count);
int countInBag(const Hero& hero, int goodsId);
/// Stacks what stacks, else takes the first free grid; the number of the grid, 0 when none had room.
int placeInBag(Hero& hero, int goodsId, int count);
/// Null for a number outside the bag.
BagGrid* bagGrid(Hero& hero, int number);
/// The first open grid that is empty, 0 for none.
int freeBagGrid(Hero& hero);
/// What a merchant pays for the lot in the grid, 0 for goods that he does not buy.
int salePrice(World& world, const BagGrid& grid);
/// Takes that many from the grids that hold the goods, the last grid first; all or nothing.
bool takeFromBag(Hero& hero, int goodsId, int count);

/// What a new hero finds in his bag.
void packStartingBag(World& world, Hero& hero);

/// A piece as the equipment lists give it: {"MID", "EID", "LEVEL", "RL"}.
Json describePiece(World& world, const BagGrid& piece);
/// The worn pieces, as "EQUIPLIST" holds them.
Json wornList(World& world, const Hero& hero);

}  // namespace sandbox
