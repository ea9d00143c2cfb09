/*
 * Lays out a number as a row of digit sprites, using a digit's index from the left as its child
 * tag. setNum rebuilds the row and setNumPosition places it. Both waves go through playWave, which
 * runs the same move on the digits with growing delays and can remove the parent afterwards.
 */
#include "ui/widgets/CNaughtyNum.h"

#include "engine/action/Actions.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr float kWaveStepSeconds = 0.1f;

}  // namespace

engine::Ref<CNaughtyNum> CNaughtyNum::create(int basePictureId, int value, Vec2 at, float spacing, float scale) {
    auto number = engine::create<CNaughtyNum>(basePictureId, at, spacing, scale);
    number->setNum(value);
    return number;
}

CNaughtyNum::CNaughtyNum(int basePictureId, Vec2 at, float spacing, float scale)
    : basePictureId_(basePictureId), basePoint_(at), spacing_(spacing), digitScale_(scale) {}

void CNaughtyNum::setNum(int value) {
    // The old digits must go before the new ones are added, because the tags start again from 0.
    for (const CNaughtyNumInfo& digit : std::exchange(digits_, {})) removeChildByTag(digit.tag);
    text_ = std::to_string(std::max(value, 0));
    for (const char digit : text_) {
        const int tag = static_cast<int>(digits_.size());
        // With base 500, the digit 7 takes the picture "507". The real position follows in
        // setNumPosition.
        place(this, picture(std::to_string(basePictureId_ + (digit - '0'))), {}, tag).scale(digitScale_);
        digits_.push_back({tag, {}});
    }
    setNumPosition(basePoint_);
}

void CNaughtyNum::setNumPosition(Vec2 at) {
    basePoint_ = at;
    for (auto& [tag, position] : digits_) {
        // With spacing 20 and scale 0.5, the digit with tag 2 stands 20 to the right of the first.
        position = at + Vec2{static_cast<float>(tag) * spacing_ * digitScale_, 0};
        if (Node* digit = childByTag(tag)) digit->setPosition(position);
    }
}

void CNaughtyNum::setNumVisiable(bool visible) {
    for (const auto& child : children()) child->setVisible(visible);
}

void CNaughtyNum::playWavingAppearAction(float delay, bool thenRemoveParent) {
    playWave(delay, thenRemoveParent,
             act::sequence({act::callWith(appearNum), act::moveBy(kWaveStepSeconds, {0, -spacing_})}));
}

// The released digits stay listed in digits_ until the next setNum, so getWidth and shownText do
// not change.
void CNaughtyNum::playWavingEscapeAction(float delay, bool thenRemoveParent) {
    playWave(delay, thenRemoveParent,
             act::sequence({act::moveBy(kWaveStepSeconds, {0, spacing_}), act::callWith(releaseNum)}));
}

void CNaughtyNum::playWave(float delay, bool thenRemoveParent, const engine::ActionPtr& move) {
    constexpr float kLingerSeconds = 0.5f;
    float allDelays = 0;
    for (const CNaughtyNumInfo& info : digits_) {
        if (Node* digit = childByTag(info.tag)) digit->run(act::sequence({act::delay(delay), move->copy()}));
        // Sums the delays instead of taking the last one: three digits from delay 0 give 0 + 0.1 +
        // 0.2 = 0.3, so the parent goes after 0.8 s, when the last digit has long finished at 0.3
        // s.
        allDelays += delay;
        delay += kWaveStepSeconds;
    }
    if (thenRemoveParent) cleanUpfromParentWithDelayTime(allDelays + kLingerSeconds);
}

void CNaughtyNum::cleanUpfromParent() {
    if (parent()) parent()->removeFromParent();
}

}  // namespace oblin
