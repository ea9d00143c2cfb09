// The server's announcements that wait to scroll across the screen.
#pragma once

#include <deque>
#include <string>

#include "core/notify/Topic.h"

namespace oblin {

/// The scrolling board derives from this, so the queue is also `CRollingBoard::g_arrTexts`.
struct Marquee {
    static inline std::deque<std::string> g_arrTexts;
};

inline constexpr Topic<> kMarqueeQueued{241};

}  // namespace oblin
