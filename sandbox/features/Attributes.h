// A hero's wallet and strength, as the client is told them.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// The row of srv_growth for a level; one past the highest, as a hero set there by hand may be, has the highest's.
const Json& growthAt(World& world, int level);
/// The highest level that experience leads to.
int highestLevel(World& world);

/// What goes with a level, leaned by the percentages "LIFE", "ATTACK" and "DEFENCE" that `leaning` has.
struct Strength {
    Strength(World& world, int level, const Json& leaning);

    int life;
    int attack;
    int defence;
};

/// {"UDATA": wallet, "UPDATA": VIP level, "ROLE": attributes}, of which a push carries what has changed.
Json figuresOf(World& world, const Hero& hero);
/// Life, attack, defence and the ten ratings, as his client has them for a fight.
Json fightValuesOf(World& world, const Hero& hero);
/// The same with who he is, as another player's client is told of him before they fight.
Json fighterOf(World& world, const Hero& hero);

}  // namespace sandbox
