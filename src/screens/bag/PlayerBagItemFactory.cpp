/*
 * Chooses the tip for a goods id and builds it, for the bag's own grids and for other screens.
 * tipKindOf decides the kind from the id, the grid's open state and the caller, and tipOf makes
 * the matching class. The bag gets the tip back and shows it itself, while showBagTips also closes
 * the open tip and shows the new one.
 */
#include "screens/bag/PlayerBagItemFactory.h"

#include "model/bag/BagRules.h"
#include "model/equipment/CRockInfos.h"
#include "model/goods/BagView.h"
#include "screens/bag/ItemTipCard.h"
#include "screens/bag/ItemTipCurrency.h"
#include "screens/bag/ItemTipEquip.h"
#include "screens/bag/ItemTipExchange.h"
#include "screens/bag/ItemTipLocked.h"
#include "screens/bag/ItemTipMaterial.h"
#include "screens/bag/ItemTipRock.h"
#include "ui/ItemTips.h"

namespace oblin {
namespace {

constexpr bool kWithActions = true;

// Rocks are the gem store's; a grid names its rock by its key there.
engine::Ref<BaseBagItemTip> rockTip(GameTipDelegate* delegate, int rockKey) {
    // The store is emptied when the bag closes, so a key may no longer be found; that yields no
    // tip. The mode is read now and stays as it is for the life of the tip.
    const auto& rocks = CRockInfos::getInstance()->rocks;
    const auto rock = rocks.find(rockKey);
    if (rock == rocks.end()) return nullptr;
    return engine::create<ItemTipRock>(delegate, rock->second.rock, rockKey, ItemTipRock::modeNow());
}

// The flag reaches only materials, cards and exchange items. Equipment and closed grids are built
// without it, and a rock's buttons follow its mode.
engine::Ref<BaseBagItemTip> tipOf(TipKind kind, GameTipDelegate* delegate, const BagPageItemInfo& grid,
                                  bool withActions) {
    switch (kind) {
        case TipKind::Currency: return engine::create<ItemTipCurrency>(delegate, grid.goodsId, 0);
        case TipKind::Material: return engine::create<ItemTipMaterial>(delegate, grid, withActions);
        case TipKind::Equipment: return engine::create<ItemTipEquip>(delegate, grid);
        case TipKind::Card: return engine::create<ItemTipCard>(delegate, grid, withActions);
        case TipKind::Exchange: return engine::create<ItemTipExchange>(delegate, grid, withActions);
        case TipKind::Locked: return engine::create<ItemTipLocked>(delegate, grid);
        // For a rock, gridIndex holds its key in CRockInfos.
        case TipKind::Rock: return rockTip(delegate, grid.gridIndex);
        case TipKind::None: return nullptr;
    }
    return nullptr;
}

void show(const engine::Ref<BaseBagItemTip>& tip, Vec2 point, Size touchedSize) {
    // Closes the old tip even when there is no new one, so a tip never stays beside goods it does
    // not describe.
    ItemTips::close();
    if (tip) tip->showTip(point, touchedSize);
}

}  // namespace

engine::Ref<BaseBagItemTip> PlayerBagItemFactory::createBagItemTip(GameTipDelegate* delegate,
                                                                   const BagPageItemInfo& grid) {
    return tipOf(tipKindOf(grid.goodsId, grid.isOpen, TipCaller::BagGrid), delegate, grid, kWithActions);
}

void BagView::showBagTips(int goodsId, BagPageItemInfo& grid, Vec2 point, Size touchedSize, GameTipDelegate* delegate) {
    // The id passed in only picks the kind; what the tip says comes from the grid's record.
    show(tipOf(tipKindOf(goodsId, grid.isOpen, TipCaller::ShownGrid), delegate, grid, kWithActions), point,
         touchedSize);
}

void BagView::showBagTips(int goodsId, Vec2 point, Size touchedSize, GameTipDelegate* delegate) {
    const TipKind kind = tipKindOf(goodsId, false, TipCaller::BareId);
    BagPageItemInfo grid{.goodsId = goodsId, .canOperate = false};
    engine::Ref<BaseBagItemTip> tip;
    // A bare id has no key in the store, so tipOf could not find the rock. Its data is looked up
    // by id instead, and key -1 with the plain mode gives a tip without buttons.
    if (kind == TipKind::Rock) {
        CRockInfo rock;
        BagView::getRockInfo(rock, goodsId);
        tip = engine::create<ItemTipRock>(delegate, rock, -1, ItemTipRock::Plain);
    } else {
        // The record starts with nothing but the id and is described before the tip is built from
        // it.
        describeContent(grid);
        tip = tipOf(kind, delegate, grid, !kWithActions);
    }
    show(tip, point, touchedSize);
}

}  // namespace oblin
