// Where heroes stand, and what each sees of the others in his city.
#pragma once

#include "sandbox/game/Server.h"

namespace sandbox {

/// PetChanged: the pet that walks behind him.
enum class Presence { Arrived, Left, PetChanged };

/// How the others see him: the "userinfo" of the presence news and an entry of "usrs".
Json appearance(const Hero& hero);
/// Tells the others in the hero's city.
void announcePresence(const Server& server, const Hero& hero, Presence presence);
void announceMove(const Server& server, const Hero& hero, int state = 0, int flag = 0);
/// For a client that shows the city without having asked to go there, as after the prologue.
void returnToCity(Session& session);

}  // namespace sandbox
