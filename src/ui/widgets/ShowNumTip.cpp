#include "ui/widgets/ShowNumTip.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<ShowNumTip> ShowNumTip::create(int value, std::string_view digitPrefix, Vec2 start, float spacing,
                                           float scale) {
    engine::Ref<ShowNumTip> tip = engine::create<ShowNumTip>();
    tip->addDigits(value, digitPrefix, start, spacing, scale);
    return tip;
}

engine::Ref<ShowNumTip> ShowNumTip::create(std::string_view icon, Vec2 iconAt, int value, std::string_view digitPrefix,
                                           Vec2 start, float spacing) {
    engine::Ref<ShowNumTip> tip = engine::create<ShowNumTip>();
    if (const engine::FramePtr frame = pictureFrame(icon)) place(tip, picture(frame), iconAt);
    tip->addDigits(value, digitPrefix, start, spacing, 1);
    return tip;
}

std::string ShowNumTip::digitPicture(std::string_view digitPrefix, int digit) {
    if (digit == 9 && !digitPrefix.empty()) digitPrefix.remove_suffix(1);
    return fmt::format("{}{}", digitPrefix, digit + 1);
}

void ShowNumTip::addDigits(int value, std::string_view digitPrefix, Vec2 start, float spacing, float scale) {
    value_ = value;
    for (Vec2 at = start; const char digit : std::to_string(std::max(value, 0))) {
        const engine::FramePtr frame = pictureFrame(digitPicture(digitPrefix, digit - '0'));
        if (!frame) return;
        place(this, picture(frame), at).scale(scale);
        at.x += spacing;
    }
}

void ShowNumTip::startAction() {
    run(act::sequence({act::moveBy(0.5f, {0, 50}), act::call([this] { fadeOut(); })}));
}

void ShowNumTip::showNumOut() {
    setStrength(0);
    schedule(&ShowNumTip::stepFadeIn);
}

void ShowNumTip::stepFadeOut(float dt) {
    setStrength(strength_ - dt);
    if (strength_ <= 0) removeFromParent();
}

void ShowNumTip::stepFadeIn(float dt) {
    setStrength(strength_ + dt);
    if (strength_ >= 1) unschedule(&ShowNumTip::stepFadeIn);
}

void ShowNumTip::setStrength(float strength) {
    strength_ = std::clamp(strength, 0.f, 1.f);
    for (const auto& child : children()) child->setOpacity(static_cast<std::uint8_t>(strength_ * 255));
}

}  // namespace oblin
