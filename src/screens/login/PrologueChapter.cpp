/*
 * Shows one story page in two phases: the text unrolls, then stands whole for a fixed time before
 * the callback runs. The pending timer for end() is the only record of which phase the page is in,
 * and touches go by it.
 */
#include "screens/login/PrologueChapter.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/ProgressTimer.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kReadingSeconds = 10;
constexpr float kWhole = 100;
constexpr int kTouchPriority = 1;

}  // namespace

bool PrologueChapter::init(const Script& script, std::function<void()> onEnd) {
    using engine::ProgressTimer;
    onEnd_ = std::move(onEnd);
    place(this, picture(script.picture), {400, 240}, Tag::Picture).z(1);
    text_ = place(this, engine::create<ProgressTimer>(picture(script.text), ProgressTimer::Type::Bar), {720, 407},
                  Tag::Text)
                .z(1)
                .anchor(kRightTop);
    // The bar is fixed at its right edge and grows only in width, so the text appears from right
    // to left.
    text_->setMidpoint({1, 0});
    text_->setBarChangeRate({1, 0});
    text_->run(act::sequence({act::progressTo(script.revealSeconds, kWhole), act::call([this] { showWholeText(); })}));
    place(this, engine::create<engine::ColorLayer>(kBlack), {}, Tag::Curtain)
        .z(kCurtainZ)
        .run(act::fadeOut(kFadeSeconds));

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void PrologueChapter::showWholeText() {
    // A touch can come in mid-reveal; without this the running action would keep setting the
    // percentage and later call this method again.
    text_->stopAllActions();
    text_->setPercentage(kWhole);
    scheduleOnce(&PrologueChapter::end, kReadingSeconds);
}

bool PrologueChapter::onTouchBegan(const engine::Touch&) {
    isScheduled(&PrologueChapter::end) ? end() : showWholeText();
    return true;
}

}  // namespace oblin
