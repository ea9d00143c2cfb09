/*
 * Routes one finger at a time to the widget that claims it. Widgets are listed as weak references,
 * and a new touch asks them from the last added back to the first. The one that answers is kept
 * with the finger's id, so later moves, the end and a cancel reach it alone, until either of the
 * last two frees the router.
 */
#include "ui/kit/UiTouchDispatcher.h"

#include "base/Singleton.h"
#include "engine/input/TouchDispatcher.h"

namespace oblin::com::tavelin {
namespace {

bool registered = false;

}  // namespace

UiTouchDispatcher* UiTouchDispatcher::sharedDispatcher() {
    UiTouchDispatcher* router = Singleton<UiTouchDispatcher>::getInstance();
    // The flag goes up with the first call, so later calls skip the registration.
    if (!std::exchange(registered, true)) router->registerTouch();
    return router;
}

bool UiTouchDispatcher::exists() {
    return registered;
}

void UiTouchDispatcher::registerTouch() {
    engine::TouchDispatcher::instance().add(*this, kTouchPriority, true);
}

void UiTouchDispatcher::addUiDelegate(UiObject* widget) {
    if (widget && !std::ranges::count(widgets_, widget, &Weak<UiObject>::get)) widgets_.emplace_back(widget);
}

void UiTouchDispatcher::removeUiDelegate(UiObject* widget) {
    // Entries whose widget has died are dropped in the same pass.
    std::erase_if(widgets_, [&](const Weak<UiObject>& listed) { return !listed || listed.get() == widget; });
}

bool UiTouchDispatcher::onTouchBegan(const Touch& touch) {
    // A second finger gets the first one's answer, and goes nowhere.
    if (finger_) return true;
    if (paused_) return false;
    // Walks a reversed copy, so a widget that changes the list while it is asked cannot upset the
    // loop.
    for (const Weak<UiObject>& widget : std::vector(widgets_.rbegin(), widgets_.rend())) {
        if (UiObject* taker = widget ? widget->itemForTouch(touch) : nullptr) {
            finger_ = touch.id;
            target_ = taker;
            return true;
        }
    }
    return false;
}

void UiTouchDispatcher::onTouchMoved(const Touch& touch) {
    if (finger_ == touch.id && target_) target_->onTouchMoved(touch);
}

void UiTouchDispatcher::onTouchEnded(const Touch& touch) {
    if (UiObject* target = letGo(touch)) target->onTouchEnded(touch);
}

void UiTouchDispatcher::onTouchCancelled(const Touch& touch) {
    if (UiObject* target = letGo(touch)) target->onTouchCancelled(touch);
}

UiObject* UiTouchDispatcher::letGo(const Touch& touch) {
    // The end of a second finger stops here and leaves the first one's hold alone.
    if (finger_ != touch.id) return nullptr;
    finger_.reset();
    return std::exchange(target_, nullptr);
}

}  // namespace oblin::com::tavelin
