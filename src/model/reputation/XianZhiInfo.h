// The player's reputation rank, its daily salary and the promotion to the next.
#pragma once

#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

namespace oblin {

struct XianZhiInfo {
    int result = -1;
    int level = -1;
    int count = -1;    ///< 0 while today's salary waits.
    int awardId = -1;  ///< What a promotion gave, and how many.
    int awardCount = -1;
    int shortfall = -1;  ///< What a refused promotion lacked.
    GoodsCounts awards;  ///< The salary.

    bool operator==(const XianZhiInfo&) const = default;
};

enum class ReputationEvent { Position = 0, SalaryClaimed = 1, Promoted = 2 };  // each with a XianZhiInfo
inline constexpr Topic<NotifyData> kReputationEvent{217};

}  // namespace oblin
