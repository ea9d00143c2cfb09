// The pages of the player's bag that have been loaded.
#pragma once

#include "model/goods/GoodsRecords.h"

#include <map>

namespace oblin {

inline constexpr int kBagPageCount = 5;
inline constexpr int kGridsPerBagPage = 16;

/// Where a grid lies in the bag. The server counts the grids from 1 across the pages.
struct BagPlace {
    int page = 0;
    int index = 0;

    /// The index is -1 for a number below 1.
    static constexpr BagPlace ofGrid(int number) {
        const int offset = number > 0 ? number - 1 : -1;
        return {offset / kGridsPerBagPage, offset % kGridsPerBagPage};
    }
    constexpr int grid() const { return page * kGridsPerBagPage + index + 1; }
};

/// One grid with its content.
struct BagPageItemInfo {
    int gridIndex = -1;  ///< The server's grid number in a reply, the index in its page once stored.
    bool isOpen = false;
    int goodsId = -1;
    int count = 0;
    int page = -1;
    bool canOperate = true;  ///< Whether its tip offers buttons.
    int unlockPrice = 0;
    int unlockCount = 0;
    CMaterialInfo material;
    CEquipInfo equip;
};

struct BagPageInfo {
    int page = -1;
    std::map<int, BagPageItemInfo> items;
};

struct BagInfo {
    int currentPage = 0;
    std::map<int, BagPageInfo> pages;

    /// The server's number of the first open and empty grid; -1 when no loaded page has one.
    int getEmptyGrid() const;
};

}  // namespace oblin
