// The bag's rules, apart from its screen: filing a page that the server sent, the grids that an unlock takes in,
// describing what lies in a grid, and which tip a goods id gets.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/bag/BagInfo.h"

namespace oblin {

/// The grids of a reply for that page, by index 0..15: every index is there, a missing one closed and empty; a grid of
/// another page, or outside the bag, is left out.
BagPageInfo filePage(const BagPageInfo& reply, int page);

/// Null when the grid's page is not loaded.
const BagPageItemInfo* gridOf(const BagInfo& bag, int grid);
BagPageItemInfo* gridOf(BagInfo& bag, int grid);

/// What unlocking up to a closed grid takes in: from the first closed grid of the loaded pages to it.
struct UnlockRange {
    int first = 0;  ///< The server's number of the first closed grid.
    int count = 0;
};
UnlockRange unlockRange(const BagInfo& bag, int clickedGrid);

/// The closed grids that an unlock up to this one opened: from it back to the nearest open grid, through the loaded
/// pages. The nearest first.
std::vector<int> unlockedGrids(const BagInfo& bag, int clickedGrid);

/// The lowest VIP level whose limit reaches the grid; none when no level does.
std::optional<int> vipLevelFor(const std::map<int, int>& limitsByLevel, int grid);

/// Fills the material or the equipment record from the goods id, as the server names only the id. A piece of
/// equipment is described at level 1.
void describeContent(BagPageItemInfo& item);

enum class TipKind { None, Currency, Material, Equipment, Rock, Card, Exchange, Locked };
/// Who asks for a tip: the bag for one of its grids, another screen for a grid it shows, or for a bare goods id.
enum class TipCaller { BagGrid, ShownGrid, BareId };
TipKind tipKindOf(int goodsId, bool gridOpen, TipCaller caller);

}  // namespace oblin
