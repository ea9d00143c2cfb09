// How the HUD words spans of time.
#pragma once

#include <string>

namespace oblin {

enum class MinuteRounding { Down, Up };

// Days, hours and minutes. Rounding up leaves the hours alone: 3599 s are 60 minutes, 3600 s an hour and a minute.
std::string timeLeftText(int seconds, MinuteRounding rounding);
// How long the player was away and the experience that earned.
std::string offlineText(int seconds, int experience);

}  // namespace oblin
