// What the merchant being spoken to sells, and what can be bought back.
#pragma once

#include <vector>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/shop/CGoodsInfo.h"

namespace oblin {

/// A price is that of the whole lot.
struct CGoodsInfos : Singleton<CGoodsInfos> {
    std::vector<CGoodsInfo> goods;
};

/// A price is that of one piece.
struct CBuyBackGoods : Singleton<CBuyBackGoods> {
    std::vector<CGoodsInfo> goods;
};

inline constexpr Topic<NetworkState> kStoreListAnswered{191};
inline constexpr Topic<NetworkState> kBuyBackListAnswered{192};
// These three leave what arrived in the player's `tradedGoods`, with the bag grid as its `entryId` and the instance id
// of a piece of equipment as its `spare`.
inline constexpr Topic<NetworkState> kItemBought{193};
inline constexpr Topic<NetworkState> kItemBoughtBack{194};
inline constexpr Topic<NetworkState> kItemExchanged{195};

}  // namespace oblin
