/*
 * Builds a list row of two text lines: the style chooses the upper one and decides whether a count
 * follows the good's name, while name and quality come from one lookup by goods id.
 */
#include "screens/gems/WorldItemNode.h"

#include <array>

#include "model/equipment/DrawnGoods.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kLineSize = 15;
constexpr Color kPaleRim{210, 210, 235};

// The lists' own colours by quality; a quality without one keeps the label's.
constexpr std::array<std::pair<int, Color>, 5> kQualityColors{
    {{1, {255, 255, 255}}, {2, {0, 255, 0}}, {3, {0, 0, 255}}, {4, {255, 0, 255}}, {5, {255, 255, 0}}}};

}  // namespace

engine::Ref<WorldItemNode> WorldItemNode::createItem(int style, int goodsId, int count, std::string_view playerName) {
    return engine::create<WorldItemNode>(style, goodsId, count, playerName);
}

bool WorldItemNode::init(int style, int goodsId, int count, std::string_view playerName) {
    setSize(kSize);
    setAnchor(kLeftMiddle);
    const DrawnGoodsLook goods = lookUpDrawnGoods(goodsId);
    std::string first;
    if (style == kRare) first = std::string(playerName) + text("LEFT_TEXT");
    if (style == kEvery) first = text("RIGHT_TEXT");
    const bool counted = style == kRare || style == kEvery;

    place(this, playerLabel(first, rounded(kLineSize), kSize.width), {104, 22.5f});
    // The lists' deep blue needs a pale rim on the dark frame.
    engine::Label* name = place(this, label(goods.name, rounded(kLineSize).outlined(kPaleRim, 1)), {104, 7.5f});
    // A quality outside 1 to 5 finds no entry, and the tint is then skipped.
    const auto colour = std::ranges::find(kQualityColors, goods.quality, &std::pair<int, Color>::first);
    if (name && colour != kQualityColors.end()) name->setTint(colour->second);
    if (counted && name) {
        // The name is centred on 104, so half its width further on is its right end: a name 60
        // wide puts the count at 134, growing rightward from there.
        place(this, label("*" + std::to_string(count), rounded(kLineSize)), {104 + name->width() / 2, 7.5f})
            .anchor(kLeftMiddle);
    }
    return true;
}

}  // namespace oblin
