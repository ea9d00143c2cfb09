// How the award and event screens show goods: the glow of the better qualities, the flight of what was granted, and
// the tip of an award.
#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "model/goods/Awards.h"
#include "ui/Helper.h"

namespace oblin {

// Null for a currency and for the qualities that have none.
engine::Ref<engine::Sprite> goodsGlow(int goodsId);

// Entries with no goods or no count are left out; nothing flies when none is left.
void flyGoods(const std::vector<GoodsCount>& goods, Vec2 start = Helper::getFlyingTextPos());
void flyGoods(const GoodsCounts& goods, Vec2 start = Helper::getFlyingTextPos());

}  // namespace oblin
