// The state of the new-player guide: which guides wait, which one runs, and what was last reported to it.
#pragma once

#include <vector>

#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

// What a screen reports through GlobalManager::pushOnNewComerGuide.
inline constexpr int kGuideAdvance = 1;  // the player did what the guide asked
inline constexpr int kGuideWait = 2;     // a server answer is awaited

// The sub-type is the reported value.
inline constexpr Topic<NotifyData> kGuideProgressed{175};

struct CNewGuideIDList : Singleton<CNewGuideIDList> {
    std::vector<int> pendingIds;  // the first is the one to run
    int currentId = 0;
    bool active = false;
    bool requested = false;
    int lastProgress = 0;

    // Removes the first occurrence only.
    void removeListByID(int id);
};

}  // namespace oblin
