// Live duels, for the scene switch into the arena.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// The map on which every duel is fought, each apart from the others.
inline constexpr int kArenaMap = 10003;

/// Whether he has been matched and has not left the arena since.
bool isInDuel(Session& session);

}  // namespace sandbox
