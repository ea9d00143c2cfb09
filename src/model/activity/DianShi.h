// The click-stone game, in which magic turns stones into gold.
#pragma once

#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

struct DianShi : Singleton<DianShi> {
    int magic = 0;
    int stoneType = 0;  ///< 1 to 5, one above the server's number.
    int purchasesLeft = 0;
    int maxMagic = 0;
    int regeneration = 0;  ///< Magic gained with each tick.
};

inline constexpr Topic<NetworkState> kClickStoneInfoAnswered{230};
inline constexpr Topic<NetworkState> kClickStoneRefurbished{231};
inline constexpr Topic<NetworkState> kClickStoneTopped{232};
inline constexpr Topic<NetworkState> kClickStoneMagicAdded{233};
inline constexpr Topic<NetworkState> kClickStoneStruck{234};

}  // namespace oblin
