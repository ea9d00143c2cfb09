// The game's features, which open to a hero as he advances, and the guides that introduce them.
#pragma once

#include "sandbox/game/Session.h"

namespace sandbox {

/// Opens what is due without fanfare, and lists all that is open: the client gives each listed id a button.
Json functionsAtLogin(Session& session);

}  // namespace sandbox
