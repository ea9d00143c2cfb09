/*
 * Ties a whole-number value to the place of a knob on a line centred on the layer's origin,
 * shifted by the offset. setPos goes from value to knob, and a drag goes from knob to value
 * through setValue. The proportion methods are a second way to use the knob, measured from a start
 * point and apart from the value.
 */
#include "ui/kit/UiSliderLayer.h"

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace oblin::com::tavelin {
namespace {

constexpr int kLineZ = 0;
constexpr int kKnobZ = 1;

}  // namespace

Ref<UiSliderLayer> UiSliderLayer::sliderWithInit(std::string_view knobFile, std::string_view lineFile,
                                                 Callback callback) {
    const Ref<Node> knob = engine::create<engine::Sprite>(knobFile);
    const Ref<Node> line = engine::create<engine::Sprite>(lineFile);
    if (!knob || !line) return nullptr;
    Ref<UiSliderLayer> slider = engine::create<UiSliderLayer>();
    // The line comes first because it sets the length by which setSlider places the knob. The
    // callback comes last, so setting up does not call it.
    slider->setLine(line);
    slider->setSlider(knob);
    slider->setCallback(std::move(callback));
    return slider;
}

Ref<UiSliderLayer> UiSliderLayer::sliderLayerWithSomeParameters(const Ref<Node>& line, const Ref<Node>& knob,
                                                                Vec2 start, float length, UiStyleEnum style) {
    if (!knob || !line) return nullptr;
    Ref<UiSliderLayer> slider = engine::create<UiSliderLayer>();
    slider->setStyle(style);
    // Uses replace and not the setters, which would move the line and place the knob by its value.
    slider->replace(slider->line_, line, kLineZ);
    slider->replace(slider->knob_, knob, kKnobZ);
    slider->proportionStart_ = start;
    slider->proportionLength_ = length;
    knob->setPosition(start);
    return slider;
}

void UiSliderLayer::setRange(int a, int b) {
    minimum_ = std::min(a, b);
    maximum_ = std::max(a, b);
    // Brings the value into the new range, which may call the callback: with 10 and 1 given, a
    // value of 0 becomes 1.
    setPos(value_);
}

// Leaves the knob alone, so that it stays under the finger in a drag.
void UiSliderLayer::setValue(int value) {
    const int before = std::exchange(value_, std::clamp(value, minimum_, maximum_));
    if (value_ == before) return;
    showValue();
    if (callback_) callback_(*this);
}

void UiSliderLayer::setPos(int value) {
    setValue(value);
    // The knob stands in the middle of its value's segment: with a length of 100, segments of 10
    // and a minimum of 0, value 3 lies at 35 - 50 = -15.
    moveKnob(segment() * (static_cast<float>(value_ - minimum_) + 0.5f) - length_ / 2);
}

void UiSliderLayer::setLenght(float length) {
    if (length > 0) length_ = length;
}

void UiSliderLayer::replace(Node*& slot, const Ref<Node>& node, int z) {
    removeChild(slot);
    slot = addChild(node, z);
}

void UiSliderLayer::setLine(const Ref<Node>& line) {
    replace(line_, line, kLineZ);
    if (!line) return;
    line->setPosition(axis().at(offset_));
    setLenght(axis().length(line->size()));
}

void UiSliderLayer::setSlider(const Ref<Node>& knob) {
    replace(knob_, knob, kKnobZ);
    setPos(value_);
}

void UiSliderLayer::setIndicate(const Ref<Node>& indicator, float across) {
    replace(indicator_, indicator, kKnobZ);
    indicatorAcross_ = across;
    if (knob_) moveKnob(axis().of(knob_->position()));
}

void UiSliderLayer::setPosText(engine::Label* label) {
    valueLabel_ = label;
    showValue();
}

void UiSliderLayer::setOffset(float offset) {
    // Moves by the difference, so repeated calls do not add up: 5 and then 8 shifts the line by 3
    // more.
    if (line_) line_->setPosition(line_->position() + axis().at(offset - offset_));
    offset_ = offset;
}

void UiSliderLayer::setStyle(UiStyleEnum style) {
    const float offset = offset_;
    // Takes the offset back along the old axis before the style changes, and then applies it along
    // the new one.
    setOffset(0);
    UiObject::setStyle(style);
    setOffset(offset);
}

float UiSliderLayer::getProportion() const {
    return knob_ && proportionLength_ > 0 ? distance(proportionStart_, knob_->position()) / proportionLength_ : 0;
}

void UiSliderLayer::setProportion(float proportion) {
    // Neither the value nor the indicator follows, and the callback is not called.
    if (knob_) knob_->setPosition(proportionStart_ + axis().at(std::clamp(proportion, 0.f, 1.f) * proportionLength_));
}

void UiSliderLayer::moveKnob(float along) {
    if (knob_) knob_->setPosition(axis().at(along));
    if (indicator_) indicator_->setPosition(axis().at(along, indicatorAcross_));
}

void UiSliderLayer::showValue() {
    if (valueLabel_) valueLabel_->setText(std::to_string(value_));
}

bool UiSliderLayer::onTouchBegan(const Touch& touch) {
    // A second finger cannot take the knob during a drag.
    if (dragging_ || !knob_) return false;
    dragging_ = Rect(knob_->position() - knob_->size().center(), knob_->size()).contains(toLocal(touch.location));
    return dragging_;
}

void UiSliderLayer::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    const float along = std::clamp(axis().of(toLocal(touch.location)), -length_ / 2, length_ / 2);
    moveKnob(along);
    // The reverse of setPos: -15 gives 35 / 10, cut to 3. The far end of the line may give one
    // more than the maximum, which setValue clamps.
    setValue(static_cast<int>((length_ / 2 + along) / segment()) + minimum_);
}

}  // namespace oblin::com::tavelin
