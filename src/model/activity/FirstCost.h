// The award for a player's first recharge.
#pragma once

#include <vector>

#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

namespace oblin {

inline constexpr int kFirstCostNotPaid = 0;
inline constexpr int kFirstCostClaimable = 1;
inline constexpr int kFirstCostClaimed = 2;

using FirstCostAward = GoodsCount;

struct FirstCostInfo {
    int result = -1;
    int state = kFirstCostNotPaid;
    std::vector<FirstCostAward> awards;

    bool operator==(const FirstCostInfo&) const = default;
};

enum class FirstCostEvent {
    Status = 0,   ///< FirstCostInfo without awards
    Info = 1,     ///< FirstCostInfo
    Claimed = 2,  ///< int: the result
};
inline constexpr Topic<NotifyData> kFirstCostEvent{294};

}  // namespace oblin
