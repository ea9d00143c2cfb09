// How the HUD words spans of time.
#pragma once

#include <string>

#include "screens/common/TimeWords.h"

namespace oblin {

// How long the player was away and the experience that earned.
std::string offlineText(int seconds, int experience);

}  // namespace oblin
