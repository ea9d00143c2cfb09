#include "ui/WaittingLayer.h"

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
    return true;
}

void WaittingLayer::timeOutAfter(float seconds, WeakCallback onTimeout) {
    run(act::sequence({act::delay(seconds), act::call([this, onTimeout = std::move(onTimeout)] {
                           hide();
                           showTimeoutTip();
                           onTimeout();
                       })}));
}

void WaittingLayer::showTimeoutTip() const {
    if (!timeoutText_.empty()) Helper::showTip(timeoutText_);
}

}  // namespace oblin
