// A worn piece of equipment as the attribute screen shows it.
#pragma once

#include <string>

#include "model/bag/BagInfo.h"

namespace oblin {

struct PersonEquiplItem {
    int goodsId = 0;
    int slot = 0;
    std::string icon;  ///< The picture id of the goods table.
    CEquipInfo equip;
    int extra = 0;

    /// The slot that a piece of equipment goes into; 0 for an id that names none.
    static int getPosValue(int goodsId);
    /// From the grid that the piece left; its picture is the equipment's own.
    static PersonEquiplItem fromGrid(const BagPageItemInfo& grid);
    static PersonEquiplItem fromEquip(const CEquipInfo& equip);

    /// As a grid record that belongs to no grid, for its tip.
    BagPageItemInfo createBagItemInfo() const;
};

}  // namespace oblin
