// How a line of the arena's battle log reads.
#pragma once

#include <string>

#include "model/arena/ArenaOffline.h"

namespace oblin {

// The words of a log line, from the text table.
struct ArenaLogWords {
    std::string you;
    std::string fight;
    std::string space;
    std::string won;
    std::string lost;
    std::string noChange;
    std::string up;
    std::string down;
};

// Time, challenger, "fight", challenged, the outcome for the player and the change of his rank, run together. The
// rival's name is taken as it is given.
std::string arenaLogLine(const ArenaFightInfo& entry, std::string_view rivalName, const ArenaLogWords& words);

}  // namespace oblin
