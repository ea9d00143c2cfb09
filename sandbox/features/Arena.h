// The offline arena's ladder, which the ranking lists show too.
#pragma once

#include <string>
#include <vector>

#include "sandbox/game/Server.h"

namespace sandbox {

/// A place on the ladder: a hero's, or a rival whom the server keeps.
struct ArenaPlace {
    int rank = 0;
    Hero fighter;  ///< A stored rival is a hero of his class and level, with no account.
};

/// Best first.
std::vector<ArenaPlace> arenaLadder(Server& server);

}  // namespace sandbox
