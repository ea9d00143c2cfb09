/*
 * Turns the drag of one finger into a step of fixed length that goes to the delegate again and
 * again while the finger is held. activate() takes the finger, follow() works out the step and
 * places the knob, and updateTarget() repeats the latest step until endtouch() stops it. finger_
 * and active_ are separate because a finger can still be down after the stick has let go of it.
 */
#include "screens/battle/Joystick.h"

#include "engine/controls/Menu.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr std::string_view kIdleBase = "11701001";
constexpr std::string_view kLitBase = "11701003";

}  // namespace

bool Joystick::init(Vec2 centre, float areaLimitX, float speed, std::string_view knobName) {
    areaLimitX_ = areaLimitX;
    speed_ = speed;
    base_ = place(this, picture(kLitBase), centre);
    knob_ = place(this, picture(knobName), centre);
    radius_ = base_->width() / 2;
    setLit(false);
    setCentre(centre);
    setTouchPriority(engine::Menu::kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void Joystick::reset(Vec2 centre) {
    base_->setPosition(centre);
    knob_->setPosition(centre);
    knob_->setVisible(false);
    setCentre(centre);
}

// A thumb needs room to pull towards the edges of the screen.
void Joystick::setCentre(Vec2 centre) {
    centre_ = {std::max(centre.x, radius_), std::max(centre.y, radius_)};
}

void Joystick::setLit(bool lit) {
    base_->setFrame(pictureFrame(lit ? kLitBase : kIdleBase));
    for (Node* part : {base_, knob_}) part->setOpacity(lit ? 225 : 125);
}

bool Joystick::onTouchBegan(const engine::Touch& touch) {
    if (!isShown()) return false;
    // A second finger is claimed as well, but it cannot take over a stick that is in use.
    if (isInArea(touch) && !active_) {
        setLit(true);
        activate(touch);
    }
    return true;
}

void Joystick::onTouchMoved(const engine::Touch& touch) {
    if (!isShown()) return;
    if (!active_) {
        if (isInArea(touch)) activate(touch);
    } else if (finger_ == touch.id) {
        // finger_ stays set here, so the later lift is still known as the stick's own and puts the
        // light out.
        if (!isInArea(touch)) return deactivate();
        schedule(&Joystick::updateTarget);
        follow(touch.location);
    }
}

void Joystick::onTouchEnded(const engine::Touch& touch) {
    if (finger_ != touch.id) return;
    finger_.reset();
    setLit(false);
    // A finger that lost the stick by leaving the area was reported then, so its lift out there is
    // not reported again.
    if (active_ || isInArea(touch)) deactivate();
}

void Joystick::activate(const engine::Touch& touch) {
    finger_ = touch.id;
    active_ = true;
    follow(touch.location);
    if (delegate_) delegate_->onJoyStickActivated(this);
}

void Joystick::deactivate() {
    endtouch();
    if (delegate_) delegate_->onJoyStickDeactivated(this);
}

void Joystick::endtouch() {
    active_ = false;
    unschedule(&Joystick::updateTarget);
    follow(centre_);
}

void Joystick::follow(Vec2 point) {
    const Vec2 pull = point - centre_;
    // The knob's rim stops at the rim of the base: with a base 160 wide and a knob 60 wide the
    // reach is 80 - 30 = 50, so a pull of 200 draws the knob 50 from the centre.
    const float reach = radius_ - knob_->width() / 2;
    step_ = pull.normalized() * speed_;
    knob_->setPosition(centre_ + pull.normalized() * std::min(pull.length(), reach));
    knob_->setVisible(true);
}

void Joystick::updateTarget() {
    if (delegate_ && isShown()) delegate_->onJoyStickUpdate(this, step_.x, step_.y);
}

}  // namespace oblin
