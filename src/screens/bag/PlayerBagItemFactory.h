// Which tip a goods id opens, for the bag's grids and for every other screen.
#pragma once

#include "base/Geometry.h"
#include "engine/scene/Ref.h"
#include "model/bag/BagInfo.h"
#include "model/goods/GoodsNames.h"

namespace oblin {

class BaseBagItemTip;
class GameTipDelegate;

namespace PlayerBagItemFactory {
// The bag's choice for one of its grids; null for an open grid that has none.
engine::Ref<BaseBagItemTip> createBagItemTip(GameTipDelegate* delegate, const BagPageItemInfo& grid);
}  // namespace PlayerBagItemFactory

namespace BagView {
// The tip of a grid that another screen shows, or of a goods id alone, with no buttons. Closes any open tip first.
void showBagTips(int goodsId, BagPageItemInfo& grid, Vec2 point, Size touchedSize, GameTipDelegate* delegate);
void showBagTips(int goodsId, Vec2 point, Size touchedSize, GameTipDelegate* delegate);
}  // namespace BagView

}  // namespace oblin
