// How goods look: the bare icon, the icon in its slot with a count, and the glow of the better qualities.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace oblin {

// From a picture id of the goods tables to a name for picture() or button().
std::string goodsPictureName(std::string_view pictureId);

engine::Ref<engine::Sprite> goodsIcon(int goodsId);
// The empty slot that stands behind an icon.
engine::Ref<engine::Sprite> goodsSlot();
// Slot, icon and, when it is above 0, the count.
engine::Ref<engine::Sprite> goodsCell(int goodsId, int count = 0);
// Adds the count to the lower right corner of the icon that stands at `iconCentre` of the parent.
engine::Label* addGoodsCount(engine::Node* parent, int count, Vec2 iconCentre = {});
// Null for a quality that has none.
engine::Ref<engine::Sprite> qualityGlow(int quality);

}  // namespace oblin
