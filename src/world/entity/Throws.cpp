/*
 * Builds the throws from timed moves that end in landingCallback(). A slide moves the entity
 * itself, while lifting and dropping move only its picture, so its place on the ground stays the
 * same.
 */
#include "world/entity/Throws.h"

#include "engine/action/Actions.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/entity/DynamicEntity.h"

namespace oblin {
namespace {

engine::ActionPtr thenLand(DynamicEntity& entity, const engine::ActionPtr& motion, float rest) {
    return act::sequence({motion, act::delay(rest), act::call([&entity] { entity.landingCallback(); })});
}

}  // namespace

void slideAway(DynamicEntity& entity, float length, float seconds, float rest) {
    entity.run(thenLand(entity, act::sineOut(act::moveBy(seconds, entity.away(length))), rest));
}

void liftBody(DynamicEntity& entity, float height, float seconds, float rest) {
    entity.getFrameAnimationUnit()->run(thenLand(entity, act::sineOut(act::moveBy(seconds, {0, height})), rest));
}

void dropBody(DynamicEntity& entity, float seconds, float rest) {
    // The target is the picture's own origin, so the fall ends on the ground from whatever height
    // it began.
    entity.getFrameAnimationUnit()->run(thenLand(entity, act::sineIn(act::moveTo(seconds, {})), rest));
}

bool knockOffFeet(DynamicEntity& entity) {
    FrameAnimationUnit& body = *entity.getFrameAnimationUnit();
    // A height below 1 counts as standing. The hop lifts the body by 50, so a second call before
    // it has fallen returns false and does not push it farther.
    if (body.y() >= 1) return false;
    entity.stopAllActions();
    entity.setPosition(entity.position() + entity.away(20));
    body.setY(body.y() + 50);
    return true;
}

void flinchQuickly(DynamicEntity& entity) {
    entity.playPose(pose::kHurt);
    entity.setFrameSpeed(5);
}

}  // namespace oblin
