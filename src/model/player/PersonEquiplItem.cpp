/*
 * Builds the record of a worn item from a bag grid or from a piece of equipment, and turns such a
 * record into a grid record for the tip.
 */
#include "model/player/PersonEquiplItem.h"

#include "core/SQLiteManager.h"

namespace oblin {

int PersonEquiplItem::getPosValue(int goodsId) {
    return db().first("SELECT POSITION FROM tbl_bag_equipmaterial_conf WHERE ID=@id", goodsId).getInt("POSITION");
}

// The slot comes from the goods table here, whereas fromEquip takes the position that the
// equipment carries.
PersonEquiplItem PersonEquiplItem::fromGrid(const BagPageItemInfo& grid) {
    return {grid.goodsId, getPosValue(grid.goodsId), grid.equip.pictureId, grid.equip, grid.unlockPrice};
}

PersonEquiplItem PersonEquiplItem::fromEquip(const CEquipInfo& equip) {
    return {equip.goodsId, equip.position, equip.pictureId, equip, 0};
}

BagPageItemInfo PersonEquiplItem::createBagItemInfo() const {
    return {.gridIndex = -1, .isOpen = true, .goodsId = goodsId, .count = 0, .page = -1, .equip = equip};
}

}  // namespace oblin
