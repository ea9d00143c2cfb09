// What the server and the neighbouring panels tell the bag.
#pragma once

#include <string>
#include <vector>

#include "core/notify/Topic.h"
#include "model/bag/BagInfo.h"

namespace oblin {

struct Bag_MoveItemInfo {
    int grid = -1;  ///< The one that received the piece.
    std::string command;
    int result = -1;

    bool operator==(const Bag_MoveItemInfo&) const = default;
};

struct Bag_TakePillInfo {
    int result = -1;  ///< The server sends none.
    int value = -1;
    int times = -1;

    bool operator==(const Bag_TakePillInfo&) const = default;
};

struct Bag_DropItemInfo {
    int result = -1;
    int type = -1;

    bool operator==(const Bag_DropItemInfo&) const = default;
};

struct Bag_OpenLattice {
    int result = -1;
    int gridsOpened = 0;
    int type = -1;
    int cost = -1;

    bool operator==(const Bag_OpenLattice&) const = default;
};

struct Bag_SellItem {
    int result = -1;
    bool showTime = false;
    int secondsLeft = 0;

    bool operator==(const Bag_SellItem&) const = default;
};

/// Goods that arrived in a grid.
struct Bag_BuyGoods {
    int grid = -1;
    int goodsId = -1;
    int instanceId = -1;
    int count = 0;
    CEquipInfo equip;
};

struct Bag_Gift_Info {
    int result = -1;
    std::vector<Bag_BuyGoods> goods;
};

enum class BagEvent {
    Page = 0,         ///< BagPageInfo; none when refused
    Moved = 1,        ///< Bag_MoveItemInfo
    Equipped = 2,     ///< int: the result
    Used = 3,         ///< int
    Opened = 4,       ///< int
    Composed = 5,     ///< int
    PillInfo = 6,     ///< Bag_TakePillInfo
    PillTaken = 7,    ///< int
    Shown = 8,        ///< int
    Dropped = 9,      ///< Bag_DropItemInfo
    Arranged = 10,    ///< BagPageInfo; none when refused
    Unlocked = 11,    ///< Bag_OpenLattice
    Sold = 12,        ///< Bag_SellItem
    GiftOpened = 13,  ///< Bag_Gift_Info
    Bought = 14,      ///< Bag_BuyGoods
    ShowAttributes = 15,
    BackToCentre = 16,
    Close = 17,
    RockList = 18,          ///< NetworkState
    RockBought = 19,        ///< NetworkState
    FateList = 20,          ///< NetworkState
    FatesMerged = 21,       ///< NetworkState
    FateMoved = 22,         ///< NetworkState
    FateGridUnlocked = 23,  ///< NetworkState
    PetExchanged = 24,      ///< BagPageItemInfo: the card's grid and new count, with the pet's goods id
};
inline constexpr Topic<NotifyData> kBagEvent{170};

/// The bag has sold something.
inline constexpr Topic<> kSoldFromBag{110};

}  // namespace oblin
