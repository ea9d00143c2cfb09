// Live duels, for the scene switch into the arena.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// The map on which every duel is fought, each apart from the others.
inline constexpr int kArenaMap = 10003;

/// A fighter as the client is told of him before a duel: who he is, his strength, his skills and where he stands.
Json duelEntryOf(World& world, const Hero& hero, int position);
/// The seconds that a duel lasts, from its level; 0 for no limit.
int duelTimeLimit(World& world);

/// Whether he has been matched and has not left the arena since.
bool isInDuel(Session& session);

}  // namespace sandbox
