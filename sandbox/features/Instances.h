// Instances: which are open, their monsters, and what winning one brings.
#pragma once

#include "sandbox/features/Goods.h"
#include "sandbox/game/Session.h"

namespace sandbox {

inline constexpr int kMostStars = 3;

/// A monster of `tbl_monster_conf` as a fight's list carries it, with the strength of the level.
Json monsterOf(World& world, const Json& row, int level);
/// What one clearing yields, fought or swept.
Goods yieldOf(World& world, int instance);
/// Gives the yield, keeps the best of his stars, and counts the clearing for his tasks.
void win(World& world, Hero& hero, int instance, int stars);
/// The handler of a player who leaves the fight he paid to enter, an instance's or a town demon's: no reply.
Json leaveRun(Session& session, const Json& request);

}  // namespace sandbox
