// The movement stick. While a finger drags it, it reports a step of fixed length every frame.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

namespace engine {
class Sprite;
}

class JoystickDelegate {
public:
    virtual void onJoyStickUpdate(engine::Node* stick, float dx, float dy) = 0;
    virtual void onJoyStickActivated(engine::Node* /*stick*/) {}
    // The finger was lifted, or left the stick's side of the screen.
    virtual void onJoyStickDeactivated(engine::Node* /*stick*/) {}

protected:
    ~JoystickDelegate() = default;
};

// It claims every touch, at the priority of buttons: add it before the buttons that must be asked first.
class Joystick : public engine::Node {
public:
    // Touches whose x is at most `areaLimitX` steer.
    bool init(Vec2 centre, float areaLimitX, float speed, std::string_view knobName);

    void setDelegate(JoystickDelegate* delegate) { delegate_ = delegate; }
    void setSpeed(float speed) { speed_ = speed; }
    // Moves the stick, and hides the knob until the next touch.
    void reset(Vec2 centre);
    // Lets go without telling the delegate. A finger that is still down takes the stick again when it moves.
    void endtouch();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    bool isInArea(const engine::Touch& touch) const { return touch.location.x <= areaLimitX_; }
    void setCentre(Vec2 centre);
    void setLit(bool lit);
    void activate(const engine::Touch& touch);
    void deactivate();
    void follow(Vec2 point);
    void updateTarget();

    DelegatePtr<JoystickDelegate> delegate_;
    engine::Sprite* base_ = nullptr;
    engine::Sprite* knob_ = nullptr;
    Vec2 centre_;
    Vec2 step_;
    float radius_ = 0;
    float areaLimitX_ = 0;
    float speed_ = 0;
    std::optional<int> finger_;  // the one that took the stick last, until it is lifted
    bool active_ = false;
};

}  // namespace oblin
