/*
 * Steers a spot toward a moving target, one step for each update, and removes itself on arrival or
 * when the target is gone or dead. Position and velocity must be set before startMoveSpot(), since
 * a zero velocity closes the layer at the first step.
 */
#include "world/entity/feedback/FollowSpotLayer.h"

#include <numbers>

#include "engine/action/Actions.h"
#include "ui/layout/Pictures.h"
#include "world/entity/DynamicEntity.h"

namespace oblin {
namespace {

constexpr Frames kKindling{"tb_900161", "900160", 1, 8, 0.2f};
constexpr Frames kFlying{"tb_900161", "900161", 1, 4, 1};
constexpr float kStepPerFrame = 15;
constexpr float kCloseEnough = 10;

}  // namespace

engine::Ref<FollowSpotLayer> FollowSpotLayer::create(DynamicEntity* target) {
    return engine::create<FollowSpotLayer>(target);
}

bool FollowSpotLayer::init(DynamicEntity* target) {
    target_ = target;
    spot_ = addChild(engine::create<engine::Sprite>());
    return target != nullptr;
}

void FollowSpotLayer::preload() {
    playFrames(kFlying);
}

void FollowSpotLayer::setInitSpotSpeed(Vec2 velocity) {
    velocity_ = velocity;
    // The picture flies to the left.
    spot_->setRotation(std::atan2(velocity.y, -velocity.x) * 180 / std::numbers::pi_v<float>);
}

void FollowSpotLayer::startMoveSpot() {
    spot_->run(act::parallel({playFrames(kKindling), playFrames(kFlying)}));
    schedule(&FollowSpotLayer::updateSpot);
}

// Its schedule and actions end as it goes.
void FollowSpotLayer::onClose() {
    removeFromParent();
}

void FollowSpotLayer::updateSpot() {
    if (!target_ || target_->isDead() || velocity_ == Vec2{}) return onClose();
    const Vec2 toTarget = target_->position() + kChest - spot_->position();
    // A step of 15 cannot jump past a standing target for good: from 12 away it lands 3 beyond and
    // closes next time. This test also keeps a zero vector from being normalized.
    if (toTarget.length() < kCloseEnough) return onClose();
    setInitSpotSpeed(toTarget);
    spot_->setPosition(spot_->position() + toTarget.normalized() * kStepPerFrame);
}

}  // namespace oblin
