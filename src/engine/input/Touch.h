// A finger on the screen, and the interface of whatever listens to fingers.
#pragma once

#include "base/Geometry.h"

namespace oblin::engine {

// All in world (design) coordinates.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

class TouchListener {
public:
    virtual ~TouchListener();

    // True claims the touch: its moves follow, and then always one end or one cancel.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onBackKey() {}

private:
    friend class TouchDispatcher;

    bool listening_ = false;
    bool everListened_ = false;
};

}  // namespace oblin::engine
