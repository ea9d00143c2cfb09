// Notifications that several features send to the game layer and to the main city's HUD.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

/// News that any game layer shows as a toast.
enum class GameNotice {
    BagFull = 1,          // int: 1 when it is
    FriendAdded = 2,      // Friend_Add
    FriendRequested = 3,  // Friend_RecommendAdd
};
inline constexpr Topic<NotifyData> kGameNotice{169};

enum class CityHudEvent {
    StaminaOffer = 0,   // ThewInfo
    StaminaBought = 1,  // ThewInfo with only its result; none when unreadable
    OpenNpcTalk = 2,
    GiftBagOpened = 3,  // Bag_Gift_Info
    OfflineSweep = 4,   // HangUp_OffLineInfo
    PetExchanged = 25,  // BagPageItemInfo
};
inline constexpr Topic<NotifyData> kCityHudEvent{183};

}  // namespace oblin
