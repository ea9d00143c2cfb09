#include "ui/WaittingLayer.h"

#include "model/login/LoginTopics.h"
#include "ui/Layout.h"

namespace oblin {

engine::Ref<WaittingLayer> WaittingLayer::create(std::string_view timeoutText) {
    return engine::create<WaittingLayer>(timeoutText);
}

bool WaittingLayer::init(std::string_view timeoutText) {
    timeoutText_ = timeoutText;
    place(this, picture("20000/waiting.png"), {400, 240})
        .flipped()
        .scale(0.5f)
        .run(act::forever(act::rotateBy(2, 360)));
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // No answer comes over a lost line, and the wheel would stand over the offer of a new login, which says why.
    observe(kConnectionLost, [this] { giveUp(false); });
    return true;
}

void WaittingLayer::timeOutAfter(float seconds, WeakCallback onTimeout) {
    onTimeout_ = std::move(onTimeout);
    run(act::sequence({act::delay(seconds), act::call([this] { giveUp(true); })}));
}

void WaittingLayer::giveUp(bool withTip) {
    const WeakCallback onTimeout = std::exchange(onTimeout_, {});
    hide();
    if (withTip) showTimeoutTip();
    onTimeout();
}

void WaittingLayer::showTimeoutTip() const {
    if (!timeoutText_.empty()) Helper::showTip(timeoutText_);
}

}  // namespace oblin
