// The player's progress through the VIP levels.
#pragma once

#include <map>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

namespace oblin {

struct CVIPInfo : Singleton<CVIPInfo> {
    int rechargedYuanbao = 0;
    int nextLevelYuanbao = 0;
    bool awardAvailable = false;
    int level = 0;
    bool awardTaken = false;
    std::map<int, AwardMap> awards;  ///< By VIP level.
};

inline constexpr Topic<NetworkState> kVipInfoAnswered{160};
inline constexpr Topic<NetworkState> kVipAwardAnswered{161};

}  // namespace oblin
