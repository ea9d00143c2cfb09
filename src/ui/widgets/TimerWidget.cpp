/*
 * Counts down from a total to zero and shows what is left as text. Total and elapsed time are kept
 * apart, so time can be added to a running clock; update() moves the elapsed part on, and redraw()
 * turns the difference into whole seconds for the label and the getters.
 */
#include "ui/widgets/TimerWidget.h"

#include <climits>

#include "core/ResourcePaths.h"
#include "engine/text/BitmapLabel.h"
#include "ui/Helper.h"

namespace oblin {

engine::Ref<TimerWidget> TimerWidget::createTimer(Color color, float scale, std::uint8_t) {
    auto clock = engine::create<TimerWidget>();
    if (!clock) return nullptr;
    clock->setTimerStyle(color, scale);
    return clock;
}

bool TimerWidget::init() {
    label_ = addChild(engine::create<engine::BitmapLabel>(Helper::formatDuration(0), kFontFolder + "futura-48.fnt"));
    if (label_) label_->setOpacity(200);
    return label_ != nullptr;
}

void TimerWidget::setTimer(int hours, int minutes, int seconds) {
    total_ = 0;
    addTime(hours, minutes, seconds);
}

void TimerWidget::addTime(int hours, int minutes, int seconds) {
    total_ += hours * 3600.0 + minutes * 60.0 + seconds;
    redraw();
}

void TimerWidget::reset() {
    elapsed_ = total_ = 0;
    redraw();
}

void TimerWidget::update(float dt) {
    if (elapsed_ < total_) {
        elapsed_ += dt;
        return redraw();
    }
    // The clock is back at zero and stopped before the delegate hears of it, so the delegate may
    // set and start it anew within the call.
    reset();
    stopTimer();
    if (delegate_) delegate_->onTimerFinished(this);
}

void TimerWidget::redraw() {
    // The cast drops fractions: a 60 second clock shows 59 after its first short frame.
    const int left = static_cast<int>(std::clamp<double>(total_ - elapsed_, 0, INT_MAX));
    if (std::exchange(shownSeconds_, left) != left) label_->setText(Helper::formatDuration(left));
}

void TimerWidget::setTimerStyle(Color color, float scale) {
    setColor(color);
    label_->setScale(scale);
}

void TimerWidget::setColor(Color color) {
    label_->setTint(color);
}

Size TimerWidget::shownSize() const {
    return {label_->width() * label_->scaleX(), label_->height() * label_->scaleY()};
}

}  // namespace oblin
