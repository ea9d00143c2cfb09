// The scripted players who stroll about the cities, so that none is ever empty.
#pragma once

#include "sandbox/game/Server.h"

namespace sandbox {

/// Replaces them: by those of the database, or by `perCity` in each city, numbered copies making up the count.
void placeWalkers(Server& server, std::optional<int> perCity = std::nullopt);

}  // namespace sandbox
