/*
 * Shows the portal and tells when it may be used. Creation starts the opening animation, whose end
 * starts the turning one and makes the portal active. The sprite doubles as the sign that the
 * portal still stands: without it the animations do not start.
 */
#include "world/battle/InstDeliverEntity.h"

#include <fmt/core.h>

#include "engine/action/Actions.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/Sprite.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr Rect kDoorway{-60, 0, 120, 180};
constexpr float kBandMargin = 100;

std::vector<engine::FramePtr> framesOf(std::string_view prefix, int count) {
    std::vector<engine::FramePtr> frames;
    for (int i = 0; i < count; ++i) frames.push_back(pictureFrame(fmt::format("{}_{}", prefix, i)));
    // Pictures that were not found are dropped, so the animation gets no null frames.
    std::erase(frames, nullptr);
    return frames;
}

}  // namespace

bool InstDeliverEntity::init(Vec2 point) {
    setPosition(point);
    setCollideRect(point, kDoorway);
    sprite_ = place(this, picture("900126_0")).anchor(kMiddleBottom);
    playDeliverAppear();
    return true;
}

// Only the right and top edges limit the point: in a band that ends at 1000, a wanted x of 950
// becomes 900.
Vec2 InstDeliverEntity::pointWithin(const Rect& band, Vec2 wanted) {
    return {std::min(wanted.x, band.right() - kBandMargin), std::min(wanted.y, band.top() - kBandMargin)};
}

void InstDeliverEntity::playDeliverAppear() {
    if (!sprite_) return;
    sprite_->run(act::sequence({act::animate(framesOf("900126", 8), 0.3f), act::call([this] { playDeliverCycle(); })}));
}

void InstDeliverEntity::playDeliverCycle() {
    if (!sprite_) return;
    active_ = true;
    sprite_->run(act::forever(act::animate(framesOf("900127", 5), 0.1f)));
}

void InstDeliverEntity::clear() {
    if (!sprite_) return;
    active_ = false;
    // This also cancels the call at the end of the opening, which would otherwise make a cleared
    // portal active.
    sprite_->stopAllActions();
    sprite_->removeFromParent();
    sprite_ = nullptr;
}

}  // namespace oblin
