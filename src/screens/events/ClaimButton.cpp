/*
 * Guards a request so that one is out at a time. A press passes the optional check and goes to
 * request, which sets inFlight_, disables the button and sends; answered or giveUp ends that
 * state. With Wait::Layer the waiting layer does the timing, with Wait::Own a timer of this node.
 * Screens must hand each answer to answered, or the button waits until giveUp.
 */
#include "screens/events/ClaimButton.h"

#include "ui/Layout.h"

namespace oblin {

bool ClaimButton::init(std::function<void()> send, Wait wait, const ClaimLook& look) {
    send_ = std::move(send);
    wait_ = wait;
    button_ = place(button(look.button)).onPress([this] { press(); });
    if (!look.caption.empty()) caption_ = place(picture(look.caption)).z(1);
    if (!look.stamp.empty()) stamp_ = place(picture(look.stamp)).z(2).hidden();
    glow_ = place(loopingEffect(kGlow)).z(3).hidden();
    setEnabled(false);
    return true;
}

void ClaimButton::setClaimable(bool claimable) {
    setEnabled(claimable);
    if (glow_) glow_->setVisible(claimable);
}

void ClaimButton::setEnabled(bool enabled) {
    // A screen that refreshes its state during a request cannot enable the button early.
    button_->setEnable(enabled && !inFlight_);
}

bool ClaimButton::isEnabled() const {
    return button_->isEnable();
}

void ClaimButton::showTaken() {
    setClaimable(false);
    button_->setVisible(false);
    if (caption_) caption_->setVisible(false);
    if (stamp_) stamp_->setVisible(true);
}

bool ClaimButton::isTaken() const {
    return stamp_ && stamp_->isVisible();
}

void ClaimButton::press() {
    if (!inFlight_ && (!check_ || check_())) request();
}

void ClaimButton::request() {
    if (inFlight_ || !send_) return;
    // Set before sending, so an answer that arrives during the send is already recognised.
    inFlight_ = true;
    button_->setEnable(false);
    if (wait_ == Wait::Layer) {
        waitThenSend(Helper::WAITING_TEN_S, {this, &ClaimButton::giveUp}, send_);
    } else {
        scheduleOnce(&ClaimButton::giveUp, kOwnWaitSeconds);
        send_();
    }
}

// The request stays lost: the player may try again, and the server refuses what it has already granted.
void ClaimButton::giveUp() {
    inFlight_ = false;
    button_->setEnable(true);
}

bool ClaimButton::answered(After after) {
    if (!inFlight_) return false;
    inFlight_ = false;
    // Otherwise an old timer could end the wait of a later request.
    unschedule(&ClaimButton::giveUp);
    if (wait_ == Wait::Layer) stopWaiting();
    if (after == After::Done) {
        setClaimable(false);
    } else {
        button_->setEnable(true);
    }
    return true;
}

void ClaimButton::onDispose() {
    // Once the button is gone, answered can no longer take the waiting layer down.
    if (inFlight_ && wait_ == Wait::Layer) stopWaiting();
}

}  // namespace oblin
