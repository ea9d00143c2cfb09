// The hours of the timed activities, by the sandbox's clock.
#pragma once

#include "sandbox/game/Server.h"

namespace sandbox {

bool isDuelTime(const Server& server);

}  // namespace sandbox
