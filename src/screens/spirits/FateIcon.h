// How a spirit looks wherever it stands: its picture, its level and, in the bag, its name and lock mark. The bag's
// grid, the hero's slot, the house and the shop differ only in scale and where the words go.
#pragma once

#include <optional>

#include "engine/action/Action.h"
#include "engine/draw/Sprite.h"
#include "model/goods/GoodsRecords.h"
#include "ui/layout/Labels.h"

namespace oblin {

struct FateIconLook {
    float scale = 1;
    std::optional<Vec2> levelAt;  ///< "Lv.%d", from its left end.
    std::optional<Vec2> nameAt;   ///< The name, from its right end.
    bool lockMark = false;
};

inline constexpr int kFateLockMarkTag = 40;
// Of the tip of a spirit or of a closed grid, among the running scene's children.
inline constexpr int kSpiritTipTag = 115;
inline constexpr FateIconLook kBagGridLook{.levelAt = Vec2{2, 55}, .nameAt = Vec2{61, 10}, .lockMark = true};
inline constexpr FateIconLook kSlotLook{.scale = 0.86f, .levelAt = Vec2{3, 50}};
inline constexpr FateIconLook kShopLook{.scale = 0.86f};

// The picture's name for picture() or button().
std::string fatePictureName(const CFateInfo& fate);
// The words of its name, in its quality's colour.
TextStyle fateNameStyle(int quality, float size = 17);
engine::Ref<engine::Sprite> fateIcon(const CFateInfo& fate, const FateIconLook& look);
// A spirit flying to where it went: it eases to the target, shrinking, and then removes itself.
engine::ActionPtr fateFlight(Vec2 target, float seconds);
// Shows the mark while the spirit is locked.
void showFateLock(engine::Node& icon, bool locked);

}  // namespace oblin
