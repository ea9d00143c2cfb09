/*
 * Translates between the server's grid numbers, counted from 1 across the bag, and the page and
 * index under which grids are stored. filePage brings a reply into the stored form, on which the
 * lookups and both unlock functions rely; they tell a grid that the server sent from a padded one
 * by its page, which is -1 for padding. The tip and description functions go by the kind of the
 * goods id instead.
 */
#include "model/bag/BagRules.h"

#include <algorithm>

#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"

namespace oblin {
namespace {

// Five pages of 16 grids allow 1 to 80.
bool inBag(int grid) {
    return grid >= 1 && grid <= kBagPageCount * kGridsPerBagPage;
}

// A template, so that a const bag yields a const pointer and a mutable bag a mutable one from the
// same search.
template <class Bag>
auto findGrid(Bag& bag, int grid) -> decltype(&bag.pages.begin()->second.items.begin()->second) {
    if (!inBag(grid)) return nullptr;
    const BagPlace place = BagPlace::ofGrid(grid);
    const auto page = bag.pages.find(place.page);
    if (page == bag.pages.end()) return nullptr;
    const auto item = page->second.items.find(place.index);
    return item == page->second.items.end() ? nullptr : &item->second;
}

// The bag's own factory leaves these to other screens, unless the grid is closed.
bool onlyBeyondTheBag(int goodsId) {
    const GoodsKind kind = goodsKindOf(goodsId);
    return kind == GoodsKind::Currency || kind == GoodsKind::Rock ||
           (kind == GoodsKind::Exchange && goodsTableOf(goodsId).empty());
}

}  // namespace

BagPageInfo filePage(const BagPageInfo& reply, int page) {
    BagPageInfo filed{.page = page};
    for (const auto& [key, item] : reply.items) {
        // The grid number decides where an item goes, not its key in the reply. For page 1, grid
        // 20 is kept and stored at index 3, while grid 5 belongs to page 0 and is dropped.
        if (!inBag(item.gridIndex) || BagPlace::ofGrid(item.gridIndex).page != page) continue;
        BagPageItemInfo stored = item;
        stored.gridIndex = BagPlace::ofGrid(item.gridIndex).index;
        stored.page = page;
        filed.items[stored.gridIndex] = std::move(stored);
    }
    // A padded grid keeps page -1, and so it is never drawn.
    for (int index = 0; index < kGridsPerBagPage; ++index) filed.items.try_emplace(index);
    return filed;
}

const BagPageItemInfo* gridOf(const BagInfo& bag, int grid) {
    return findGrid(bag, grid);
}

BagPageItemInfo* gridOf(BagInfo& bag, int grid) {
    return findGrid(bag, grid);
}

UnlockRange unlockRange(const BagInfo& bag, int clickedGrid) {
    int first = clickedGrid;
    for (const auto& [key, page] : bag.pages) {
        // Padded grids are closed too, but the server never sent them, so the page test passes
        // over them.
        const auto closed = std::ranges::find_if(
            page.items, [](const auto& entry) { return entry.second.page >= 0 && !entry.second.isOpen; });
        if (closed == page.items.end()) continue;
        first = BagPlace{key, closed->first}.grid();
        break;
    }
    // Without a closed grid, or with the first one beyond the clicked grid, the range shrinks to
    // the clicked grid alone and the count stays at least 1. With 18 as the first closed grid, a
    // click on 20 gives 18 and a count of 3.
    first = std::min(first, clickedGrid);
    return {first, clickedGrid - first + 1};
}

std::vector<int> unlockedGrids(const BagInfo& bag, int clickedGrid) {
    std::vector<int> opened;
    if (!inBag(clickedGrid)) return opened;
    const BagPlace clicked = BagPlace::ofGrid(clickedGrid);
    // upper_bound lands just past the clicked page, so the first step back reaches that page, or
    // the nearest loaded one before it.
    for (auto page = bag.pages.upper_bound(clicked.page); page != bag.pages.begin();) {
        --page;
        // Only the clicked page starts at the clicked index; earlier pages are walked from their
        // last grid.
        const int start = page->first == clicked.page ? clicked.index : kGridsPerBagPage - 1;
        for (int index = start; index >= 0; --index) {
            const auto item = page->second.items.find(index);
            if (item == page->second.items.end() || item->second.page < 0) continue;
            // The walk ends at the first open grid, so it has to run before the new grids are
            // marked open. If 17 is open and 18 to 20 are closed, a click on 20 gives 20, 19, 18.
            if (item->second.isOpen) return opened;
            opened.push_back(BagPlace{page->first, index}.grid());
        }
    }
    return opened;
}

std::optional<int> vipLevelFor(const std::map<int, int>& limitsByLevel, int grid) {
    // The map runs from the lowest level up, so the first limit that reaches the grid belongs to
    // the lowest level. Limits of 32, 48 and 64 for levels 0, 1 and 2 give level 2 for grid 50.
    for (const auto& [level, limit] : limitsByLevel) {
        if (limit >= grid) return level;
    }
    return std::nullopt;
}

void describeContent(BagPageItemInfo& item) {
    switch (goodsKindOf(item.goodsId)) {
        case GoodsKind::Material:
        case GoodsKind::PetCard:
        case GoodsKind::Exchange:
            // The record starts afresh with only the id, so nothing from earlier goods in this
            // grid is left in it. The equipment record is not touched here.
            item.material = {.goodsId = item.goodsId};
            BagView::getMaterialInfo(item.material);
            break;
        case GoodsKind::Equipment:
            item.equip = {};
            BagView::getEquipInfoByMID(item.equip, item.goodsId, 1);
            break;
        default: break;
    }
}

TipKind tipKindOf(int goodsId, bool gridOpen, TipCaller caller) {
    // An empty grid holds -1, which would open a blank panel.
    if (goodsId < 0) return caller == TipCaller::BagGrid && !gridOpen ? TipKind::Locked : TipKind::None;
    // This has to precede the switch, which would otherwise give currency and rocks in a bag grid
    // the tips meant for other callers.
    if (caller == TipCaller::BagGrid && onlyBeyondTheBag(goodsId)) return gridOpen ? TipKind::None : TipKind::Locked;
    switch (goodsKindOf(goodsId)) {
        case GoodsKind::Currency: return TipKind::Currency;
        case GoodsKind::Material: return TipKind::Material;
        case GoodsKind::Equipment: return TipKind::Equipment;
        case GoodsKind::Rock: return TipKind::Rock;
        case GoodsKind::PetCard: return TipKind::Card;
        case GoodsKind::Exchange: return TipKind::Exchange;
        default: return caller == TipCaller::BagGrid && !gridOpen ? TipKind::Locked : TipKind::None;
    }
}

}  // namespace oblin
