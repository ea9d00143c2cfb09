// How the award and event screens show goods: the glow of the better qualities, the flight of what was granted, and
// the tip of an award.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/draw/Sprite.h"
#include "model/goods/Awards.h"
#include "ui/Helper.h"

namespace oblin {

class GameTipsWidget;

// Null for a currency and for the qualities that have none.
engine::Ref<engine::Sprite> goodsGlow(int goodsId);

// Entries with no goods or no count are left out; nothing flies when none is left.
void flyGoods(const std::vector<GoodsCount>& goods, Vec2 start = Helper::getFlyingTextPos());
void flyGoods(const GoodsCounts& goods, Vec2 start = Helper::getFlyingTextPos());

// The lines of an award's tip: the name in its quality's colour, the description, the count and the price.
std::vector<std::pair<std::string, Color>> goodsTipLines(int goodsId, int count);

// A tip on the running scene, in place of the one that `shown` holds, which then holds the new one.
void showSceneTip(engine::Weak<GameTipsWidget>& shown, const std::vector<std::pair<std::string, Color>>& lines,
                  Vec2 point, int tag);
void removeSceneTip(engine::Weak<GameTipsWidget>& shown);

}  // namespace oblin
