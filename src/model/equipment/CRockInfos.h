// The gem rocks in the player's bag.
#pragma once

#include <map>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/GoodsRecords.h"

namespace oblin {

// Where a rock is moved.
inline constexpr int kRockToBag = 0;
inline constexpr int kRockToEquipment = 1;

struct CRockInfos : Singleton<CRockInfos> {
    std::map<int, CRockGridInfo> rocks;  ///< By place in the bag, from 0.

    // False while such a request is under way.
    bool purchaseIdle = true;
    bool fillInIdle = true;
    bool unloadIdle = true;

    // The rock that the next purchase asks for.
    int purchaseType = -1;
    int purchaseGrade = 0;
};

enum class RockPanelEvent {
    Close = 0,
    Answered = 1,  ///< NetworkState
};
inline constexpr Topic<NotifyData> kRockMergeEvent{173};
inline constexpr Topic<NotifyData> kRockFillInEvent{174};

}  // namespace oblin
