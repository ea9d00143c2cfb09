// Hands each finger to the listeners by priority, and the back key to those who asked for it.
#pragma once

#include <map>
#include <vector>

#include "engine/input/Touch.h"

namespace oblin::engine {

class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    // Lower priorities are asked first; among equals, the latest added. Adding again replaces the registration.
    // A listener added during a dispatch first hears of the next touch.
    void add(TouchListener& listener, int priority, bool swallows);
    // The touches it has claimed end for it with a cancel.
    void remove(TouchListener& listener);
    // Not even that: the listener is going away.
    void forget(TouchListener& listener);
    void setHearsBackKey(TouchListener& listener, bool hears);

    // From the host, in design coordinates.
    void began(int finger, Vec2 location);
    void moved(int finger, Vec2 location);
    void ended(int finger, Vec2 location);
    void cancelled(int finger);
    void cancelAll();
    void backKey();

private:
    struct Registration {
        TouchListener* listener;
        int priority = 0;
        bool swallows = false;
    };
    using Registrations = std::vector<Registration>;
    struct Finger {
        Touch touch;
        Registrations claims;
    };

    template <class Tell>
    void tellEach(Registrations listeners, Tell tell);
    void lift(int finger, bool completed);

    Registrations registrations_;
    Registrations backKeyListeners_;
    std::map<int, Finger> fingers_;
    // The lists being walked, in which forget() blanks its listener.
    std::vector<Registrations*> walks_;
};

}  // namespace oblin::engine
