/*
 * Converts between a value and a position along the track. Touches and range changes alike end in
 * setValue(), which limits the value, moves the thumb and the filling's clip, and calls back last,
 * so the callback sees the finished state.
 */
#include "engine/controls/Slider.h"

#include "engine/draw/Clipping.h"

namespace oblin::engine {

bool Slider::init(const Ref<Sprite>& track, const Ref<Sprite>& filling, const Ref<Sprite>& thumb) {
    if (!track || !filling || !thumb) return false;
    setAnchor({0.5f, 0.5f});
    setSize({track->width(), std::max(track->height(), thumb->height())});

    addChild(track)->setPosition(size().center());
    // Only the clip's width follows the value, so the filling is uncovered rather than stretched.
    fillingClip_ = addChild(create<ScissorNode>());
    fillingClip_->addChild(filling)->setPosition(size().center());
    thumb_ = addChild(thumb);

    layOut();
    setTouchEnabled(true);
    return true;
}

void Slider::setRange(float minimum, float maximum) {
    range_ = {minimum, std::max(minimum, maximum)};
    setAllowedRange(minimum, maximum);
}

void Slider::setAllowedRange(float minimum, float maximum) {
    allowed_.minimum = std::clamp(minimum, range_.minimum, range_.maximum);
    // Limiting against the new minimum keeps the pair in order: 8 to 3 within a range of 0 to 10
    // becomes 8 to 8.
    allowed_.maximum = std::clamp(maximum, allowed_.minimum, range_.maximum);
    setValue(value_);
}

void Slider::setValue(float value) {
    const float before = std::exchange(value_, std::clamp(value, allowed_.minimum, allowed_.maximum));
    // Needed for an unchanged value too, as the range may have moved under it.
    layOut();
    if (value_ != before && callback_) callback_(*this);
}

void Slider::setEnabled(bool enabled) {
    setTakesTouches(enabled);
    thumb_->setOpacity(enabled ? 255 : 128);
}

void Slider::layOut() {
    const float span = range_.maximum - range_.minimum;
    // In a width of 200, the value 5 of 0 to 10 lies at 100. An empty range puts the thumb at the
    // start.
    const float x = span > 0 ? width() * (value_ - range_.minimum) / span : 0;
    thumb_->setPosition({x, height() / 2});
    fillingClip_->setSize({x, height()});
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isShown()) return false;
    if (!containsWorldPoint(touch.location) && !thumb_->containsWorldPoint(touch.location)) return false;
    follow(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (enabled_) follow(touch);
}

void Slider::follow(const Touch& touch) {
    // A finger past either end gives a value outside the range, which setValue() limits.
    if (width() > 0) setValue(std::lerp(range_.minimum, range_.maximum, toLocal(touch.location).x / width()));
}

}  // namespace oblin::engine
