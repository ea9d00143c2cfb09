/*
 * Turns goods ids into sprites. An id leads through BagView to a picture id, then to a picture
 * name and its sprite; a cell stacks the icon and its count on the slot. The glow depends on the
 * quality alone.
 */
#include "ui/layout/GoodsIcons.h"

#include "base/Text.h"
#include "core/ResourcePaths.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

std::string goodsPictureName(std::string_view pictureId) {
    // A spirit's picture is numbered like a spirit and lies in the catalogue.
    if (goodsKindOf(toInt(pictureId)) == GoodsKind::Fate) return std::string(pictureId);
    return kGoodsIconFolder + pictureId + ".jpg";
}

engine::Ref<engine::Sprite> goodsIcon(int goodsId) {
    return picture(goodsPictureName(BagView::pictureOf(goodsId)));
}

engine::Ref<engine::Sprite> goodsSlot() {
    return picture("9901003");
}

engine::Ref<engine::Sprite> goodsCell(int goodsId, int count) {
    engine::Ref<engine::Sprite> slot = goodsSlot();
    place(slot, goodsIcon(goodsId), middleOf(slot));
    if (count > 0) addGoodsCount(slot, count, middleOf(slot));
    return slot;
}

engine::Label* addGoodsCount(engine::Node* parent, int count, Vec2 iconCentre) {
    constexpr float kHalfIcon = 30.5f;
    // The label's own lower right corner is pinned to the icon's: with the centre at {40, 40} it
    // sits at {70.5, 9.5}. Long numbers shrink to the icon's width of 61.
    return place(parent, label(count, rounded(15).outlined(kBlack, 1)), iconCentre + Vec2{kHalfIcon, -kHalfIcon})
        .anchor(kRightBottom)
        .z(1)
        .fit(2 * kHalfIcon);
}

engine::Ref<engine::Sprite> qualityGlow(int quality) {
    struct Glow {
        int quality, first, count;
    };
    // The rows are consecutive runs of one sheet: quality 3 plays frames 7 to 12, quality 5 plays
    // 19 to 28.
    static constexpr Glow kGlows[] = {{2, 1, 6}, {3, 7, 6}, {4, 13, 6}, {5, 19, 10}};
    for (const Glow& glow : kGlows) {
        if (glow.quality == quality) return loopingEffect({"tb_900300", "900301", glow.first, glow.count});
    }
    return nullptr;
}

}  // namespace oblin
