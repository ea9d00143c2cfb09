// The guild's shop, which sells for contribution.
#pragma once

#include <vector>

#include "core/notify/Topic.h"

namespace oblin {

/// The server names row, slot and bought flag; the screen fills the rest from its table.
struct MerchandiseInfo {
    int rowId = -1;
    int goodsId = -1;
    int slot = -1;
    int requiredLevel = -1;
    int count = -1;
    int costId = -1;
    int costAmount = -1;
    int bought = -1;  ///< 0 while it can be bought; -1 for goods that are only shown.
    int lockState = 0;
    int badge = 0;

    bool operator==(const MerchandiseInfo&) const = default;
};

struct MerchandiseBuyInfo {
    int goodsId = 0;
    int count = 0;

    bool operator==(const MerchandiseBuyInfo&) const = default;
};

/// A base of the shop screen, which empties the lists once it has shown them. Answers only append.
struct FactionShopLists {
    static inline std::vector<MerchandiseInfo> g_arrMdInfos;
    static inline std::vector<MerchandiseBuyInfo> g_arrMdBuyInfos;
};

struct FactionShopState {
    int result = -1;
    int refreshPrice = 0;
    int contribution = 0;
    int secondsToRenewal = 0;
    int unlockLevel = 0;

    bool operator==(const FactionShopState&) const = default;
};

struct FactionShopPurchase {
    int result = -1;
    int contribution = 0;
    int readMark = 0;  ///< -1 once a reply of its own command was read.

    bool operator==(const FactionShopPurchase&) const = default;
};

enum class FactionShopEvent {
    State = 0,      ///< FactionShopState
    Bought = 1,     ///< FactionShopPurchase
    Refreshed = 2,  ///< int: the result
};
inline constexpr Topic<NotifyData> kFactionShopEvent{190};

}  // namespace oblin
