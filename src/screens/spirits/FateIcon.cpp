/*
 * Builds a spirit's picture and hangs its words and lock mark on the sprite as children, so that
 * they move and scale with it. The look decides which parts appear, and the lock mark can still be
 * changed on a finished icon.
 */
#include "screens/spirits/FateIcon.h"

#include "base/Format.h"
#include "ui/Helper.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Vec2 kLockMarkAt{55, 53};
constexpr float kNameWidth = 60;

}  // namespace

std::string fatePictureName(const CFateInfo& fate) {
    return goodsPictureName(fate.pictureId);
}

TextStyle fateNameStyle(int quality, float size) {
    return bold(size, Helper::getColorByQuality(quality));
}

engine::Ref<engine::Sprite> fateIcon(const CFateInfo& fate, const FateIconLook& look) {
    auto icon = picture(fatePictureName(fate));
    // Without a picture there is nothing to hang the words on, and the caller gets the null back.
    if (!icon) return icon;
    icon->setScale(look.scale);
    // A long name shrinks to the width of the grid rather than reach into its neighbour.
    if (look.nameAt)
        place(icon.get(), label(fate.name, fateNameStyle(fate.quality, 15).outlined()), *look.nameAt)
            .anchor({1, 0.5f})
            .fit(kNameWidth);
    if (look.levelAt)
        place(icon.get(), label(formatText("Lv.%d", fate.grade), bold(15)), *look.levelAt).anchor(kLeftMiddle);
    if (look.lockMark) showFateLock(*icon, fate.locked);
    return icon;
}

engine::ActionPtr fateFlight(Vec2 target, float seconds) {
    constexpr float kShrinkSeconds = 2;
    constexpr float kEaseRate = 4;
    // Shrinking takes 2 seconds whatever the flight's length, and the removal waits for both.
    return act::sequence(
        {act::parallel({act::easeOut(act::moveTo(seconds, target), kEaseRate), act::scaleTo(kShrinkSeconds, 0.2f)}),
         act::removeSelf()});
}

void showFateLock(engine::Node& icon, bool locked) {
    // Taking the old mark away first leaves one mark at most, however often this is called.
    icon.removeChildByTag(kFateLockMarkTag);
    if (locked) place(&icon, picture("9905097"), kLockMarkAt, kFateLockMarkTag);
}

}  // namespace oblin
