// What panels announce as they come and go. The city HUD locks its own controls by these.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

inline constexpr Topic<> kLastPanelClosed{106};
inline constexpr Topic<> kPanelOpened{107};
inline constexpr Topic<> kPanelCloseButtonPressed{255};
inline constexpr Topic<> kPopUpClosed{273};
inline constexpr Topic<> kPopUpOpened{274};

// The city hero is to stop walking.
inline constexpr Topic<int> kHeroHalted{119};

}  // namespace oblin
