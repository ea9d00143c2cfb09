/*
 * Keeps a splash and a caption for as long as it lives, and makes the number anew for each report,
 * finding the old one by its tag. A report of zero clears the view but not the highest count.
 */
#include "screens/battle/ComboCounter.h"

#include "base/Log.h"
#include "core/ResourcePaths.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Layout.h"
#include "ui/widgets/ShowNumTip.h"

namespace oblin {
namespace {

engine::Ref<ShowNumTip> comboNumber(int hits) {
    constexpr std::string_view kDigits = "135030100";
    // More digits start further left: 9 at x 630, 10 at 615, and 100 at 610 in a smaller size.
    if (hits < 10) return ShowNumTip::create(hits, kDigits, {630, 326}, 37, 1);
    if (hits < 100) return ShowNumTip::create(hits, kDigits, {615, 326}, 37, 1);
    return ShowNumTip::create(hits, kDigits, {610, 326}, 27, 0.8f);
}

}  // namespace

bool ComboCounter::init() {
    splash_ = place(this, picture("11701014"), {668, 327}).hidden();
    caption_ = place(this, picture("11701017"), {735, 303}).hidden();
    // A bitmap count in the combo's place; it is laid out but never given text.
    place(this, engine::create<engine::BitmapLabel>("", kInterfaceFolder + "9805083.fnt"), {630, 316})
        .z(1)
        .scale(2)
        .hidden();
    return true;
}

void ComboCounter::onUpdateSeriesAttack(int hits) {
    if (!check(hits >= 0, "a negative combo")) return;
    highest_ = std::max(highest_, hits);
    splash_->setVisible(hits > 0);
    caption_->setVisible(hits > 0);
    removeChildByTag(kNumberTag);
    if (hits == 0) return;

    // Without the stop, a quick second hit would leave two scalings running on the splash.
    splash_->stopAllActions();
    splash_->setScale(2);
    splash_->run(act::scaleTo(0.1f, 1));
    addChild(comboNumber(hits), 1, kNumberTag);
}

}  // namespace oblin
