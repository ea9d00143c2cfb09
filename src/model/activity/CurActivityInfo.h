// Which of the timed activities are running.
#pragma once

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/activity/PrimeFlags.h"

namespace oblin {

enum class TimedActivity { OnlinePvp = 2, GuildWar = 3 };

struct CurActivityInfo : Singleton<CurActivityInfo> {
    PrimeFlags<TimedActivity> running;
};

// The server's states of an activity.
inline constexpr int kActivityRunning = 0;
inline constexpr int kActivityStopped = 1;

enum class ActivityStateEvent { OnlinePvp = 0, GuildWar = 1 };  // both with an int: the state
inline constexpr Topic<NotifyData> kActivityStateChanged{239};

}  // namespace oblin
