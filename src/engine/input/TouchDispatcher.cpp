/*
 * Offers a new finger to the registered listeners in order of priority, then sends its moves and
 * its end to those that claimed it. Every round of calls goes through tellEach(), which walks a
 * copy of the list, so handlers may add, remove or destroy listeners meanwhile. The copies under
 * way are kept in a shared list, through which a dying listener is blanked out of them.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "base/Singleton.h"

namespace oblin::engine {
namespace {

auto naming(const TouchListener& listener) {
    return [&listener](const auto& registration) { return registration.listener == &listener; };
}

}  // namespace

TouchListener::~TouchListener() {
    TouchDispatcher::instance().forget(*this);
}

TouchDispatcher& TouchDispatcher::instance() {
    return *Singleton<TouchDispatcher>::getInstance();
}

void TouchDispatcher::add(TouchListener& listener, int priority, bool swallows) {
    remove(listener);
    // remove() resets the first flag only: claims can outlast a registration, and the second tells
    // forget() that there may be some to clear.
    listener.listening_ = listener.everListened_ = true;
    // The first place not below the priority, hence ahead of its equals: among 0, 5, 5 a new 5
    // goes in at index 1.
    const auto place = std::ranges::lower_bound(registrations_, priority, {}, &Registration::priority);
    registrations_.insert(place, {&listener, priority, swallows});
}

void TouchDispatcher::remove(TouchListener& listener) {
    // Claims stay with their fingers, so that lift() can still deliver the cancel.
    if (std::exchange(listener.listening_, false)) std::erase_if(registrations_, naming(listener));
}

void TouchDispatcher::forget(TouchListener& listener) {
    if (!std::exchange(listener.everListened_, false)) return;
    remove(listener);
    std::erase_if(backKeyListeners_, naming(listener));
    for (auto& [id, finger] : fingers_) std::erase_if(finger.claims, naming(listener));
    // Blanked, not erased, because erasing would shift the entries under the loop in tellEach().
    for (Registrations* walk : walks_) std::ranges::replace_if(*walk, naming(listener), Registration{nullptr});
}

void TouchDispatcher::setHearsBackKey(TouchListener& listener, bool hears) {
    std::erase_if(backKeyListeners_, naming(listener));
    if (!hears) return;
    listener.everListened_ = true;
    backKeyListeners_.push_back({&listener});
}

// `tell` answers whether to go on.
template <class Tell>
void TouchDispatcher::tellEach(Registrations listeners, Tell tell) {
    walks_.push_back(&listeners);
    for (const Registration& registration : listeners) {
        if (registration.listener && !tell(registration)) break;
    }
    walks_.pop_back();
}

void TouchDispatcher::began(int finger, Vec2 location) {
    // A finger that begins again without having ended first has its old claims cancelled.
    cancelled(finger);
    const Touch touch{finger, location, location, location};
    fingers_[finger].touch = touch;
    tellEach(registrations_, [&](const Registration& asked) {
        // Read before the handler runs: forget() overwrites the whole entry, and the flag with it.
        const bool swallows = asked.swallows;
        // The walked copy may still name a listener that an earlier handler has removed.
        if (!asked.listener->listening_ || !asked.listener->onTouchBegan(touch)) return true;
        // It may have gone in its own handler, and still swallows the touch that it claimed.
        if (asked.listener) fingers_[finger].claims.push_back(asked);
        return !swallows;
    });
}

void TouchDispatcher::moved(int finger, Vec2 location) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    // The touch is captured by value, since a handler may cancel this finger and so destroy its
    // map entry.
    tellEach(found->second.claims, [touch = found->second.touch](const Registration& claim) {
        if (claim.listener->listening_) claim.listener->onTouchMoved(touch);
        return true;
    });
}

void TouchDispatcher::ended(int finger, Vec2 location) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    found->second.touch.previous = std::exchange(found->second.touch.location, location);
    lift(finger, true);
}

void TouchDispatcher::cancelled(int finger) {
    lift(finger, false);
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancelled(fingers_.begin()->first);
}

void TouchDispatcher::lift(int finger, bool completed) {
    // Taken out of the map before anyone is told, so a handler that calls cancelAll() cannot end
    // this finger twice.
    const auto lifted = fingers_.extract(finger);
    if (!lifted) return;
    const Touch& touch = lifted.mapped().touch;
    tellEach(lifted.mapped().claims, [&](const Registration& claim) {
        // A listener removed since its claim gets the cancel even when the finger lifts normally.
        if (completed && claim.listener->listening_) {
            claim.listener->onTouchEnded(touch);
        } else {
            claim.listener->onTouchCancelled(touch);
        }
        return true;
    });
}

void TouchDispatcher::backKey() {
    tellEach(backKeyListeners_, [](const Registration& registration) {
        // The listening flag is not asked here, as back key registration is independent of add()
        // and remove().
        registration.listener->onBackKey();
        return true;
    });
}

}  // namespace oblin::engine
