// Team instances, for the scene switch into their fight.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// Where the members of every team fight go, each fight apart from the others.
inline constexpr int kTeamFightMap = 12001;

/// Whether his room has started a fight that he has not left.
bool isInTeamFight(Session& session);

}  // namespace sandbox
