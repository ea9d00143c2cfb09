// The answers about reinforcing and rebuilding equipment.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

inline constexpr Topic<NetworkState> kReinforceStateAnswered{199};
inline constexpr Topic<NetworkState> kEquipReinforced{200};
inline constexpr Topic<NetworkState> kRefinePanelAnswered{201};
inline constexpr Topic<NetworkState> kEquipRefined{202};
inline constexpr Topic<NetworkState> kCoolTimeCleared{203};

}  // namespace oblin
