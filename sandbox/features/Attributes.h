// A hero's wallet and strength, as the client is told them.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// What goes with a level, leaned by the percentages "LIFE", "ATTACK" and "DEFENCE" that `leaning` has.
struct Strength {
    Strength(World& world, int level, const Json& leaning);

    int life;
    int attack;
    int defence;
};

/// {"UDATA": wallet, "UPDATA": VIP level, "ROLE": attributes}, of which a push carries what has changed.
Json figuresOf(World& world, const Hero& hero);

}  // namespace sandbox
