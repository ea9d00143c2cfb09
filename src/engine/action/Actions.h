// The ready-made actions: node->run(act::sequence({act::fadeOut(0.3f), act::removeSelf()})).
// Durations are in seconds; one of 0 or less completes in its first step.
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"

namespace oblin::engine {

// Plays another action faster or slower. The speed can be changed while it runs as a node's outermost action.
class SpeedAction : public Action {
public:
    SpeedAction(ActionPtr inner, float speed);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    ActionPtr copy() const override;
    ActionPtr reversed() const override;

private:
    void onStart() override { startPart(*inner_); }
    void update(float progress) override { updatePart(*inner_, progress); }
    void seek(double seconds) override { seekPart(*inner_, seconds); }
    double pace(double dt) const override { return dt * speed_; }

    ActionPtr inner_;
    float speed_;
};

namespace act {

// Moves that run together on one node add up.
ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end);

ActionPtr scaleTo(float duration, float x, float y);
inline ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}
ActionPtr scaleBy(float duration, float x, float y);
inline ActionPtr scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);

ActionPtr fadeTo(float duration, int opacity);
ActionPtr fadeBy(float duration, int change);
// From 0 to 255 and from 255 to 0, whatever the opacity was.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);

ActionPtr delay(float duration);

// Instant steps.
ActionPtr call(std::function<void()> callback);
// Is given the node that runs the action, which for a copy is not the one it was made for.
ActionPtr callWith(std::function<void(Node&)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// A null part is passed over.
ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr parallel(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
std::shared_ptr<SpeedAction> speed(ActionPtr action, float speed);

ActionPtr sineIn(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr sineInOut(ActionPtr action);
ActionPtr exponentialIn(ActionPtr action);
// t^rate and t^(1 / rate).
ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr elasticOut(ActionPtr action, float period = 0.3f);

}  // namespace act
}  // namespace oblin::engine

namespace oblin {
namespace act = engine::act;
}
