#include "ui/widgets/Progress.h"

#include "engine/draw/DrawActions.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<Progress> Progress::create(float full, std::string_view bar, Vec2 barAt, std::string_view background,
                                       Vec2 backgroundAt) {
    return create(full, full, bar, barAt, background, backgroundAt);
}

engine::Ref<Progress> Progress::create(float full, float now, std::string_view bar, Vec2 barAt,
                                       std::string_view background, Vec2 backgroundAt) {
    return create(full, now, bar, barAt, 1, background, backgroundAt, 1);
}

engine::Ref<Progress> Progress::create(float full, float now, std::string_view bar, Vec2 barAt, float barScaleX,
                                       std::string_view background, Vec2 backgroundAt, float backgroundScaleX) {
    auto progress = engine::create<Progress>();
    if (!background.empty()) place(progress, picture(background), backgroundAt).scale(backgroundScaleX, 1);
    progress->timer_ =
        place(progress, engine::create<engine::ProgressTimer>(picture(bar)), barAt).scale(barScaleX, 1).z(1);
    progress->setValues(now, full);
    return progress;
}

bool Progress::updateValue(float duration, float delta) {
    const float wanted = now_ + delta;
    const bool overflows = wanted > full_;
    const bool empties = !overflows && wanted <= 0;
    if (loading_ && !overflows && !empties && full_ == now_ + 1) scheduleOnce(&Progress::loadend, duration);
    updateNowValue(duration, overflows ? full_ : std::max(wanted, 0.f));
    return !empties;
}

void Progress::updateNowValue(float duration, float value) {
    const float from = percentageOf(std::exchange(now_, value));
    timer_->stopAllActions();
    if (duration > 0) {
        timer_->run(act::progressFromTo(duration, from, percentageOf(value)));
    } else {
        timer_->setPercentage(percentageOf(value));
    }
}

void Progress::setValues(float now, float full) {
    setFullValue(full);
    setNowValue(now);
}

void Progress::setType(Type type) {
    timer_->setType(type);
    setNowValue(now_);
}

void Progress::fillFromLeft() {
    setType(Type::Bar);
    setMidPoint(kLeftMiddle);
    setBarChangeRate({1, 0});
}

bool Progress::getPosPoint(Vec2& point) const {
    if (timer_) point = timer_->position();
    return timer_ != nullptr;
}

void Progress::loadend() {
    if (delegate_) delegate_->onLoadEnd();
}

engine::Ref<Progress> progressBar(std::string_view bar, std::string_view background, float now, float full) {
    auto progress = Progress::create(full, now, bar, {}, background);
    progress->fillFromLeft();
    return progress;
}

}  // namespace oblin
