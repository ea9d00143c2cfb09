// The way in: the login server, an account's roles, and the user information.
#pragma once

#include "sandbox/game/Server.h"

namespace sandbox {

/// Gives a newcomer what every hero starts with, and puts him into the slot of his uid.
Hero& addHero(Server& server, Hero hero);

}  // namespace sandbox
