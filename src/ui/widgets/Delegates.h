// The interfaces through which widgets tell their screens what happened, and the handle a widget keeps on one.
#pragma once

#include "base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Ref.h"

namespace oblin {

namespace engine {
class Node;
}

class ButtonDelegate {
public:
    // The finger was lifted on the button.
    virtual void onButtondown(engine::Node* /*button*/) {}
    // The button took, or lost, its pressed look.
    virtual void onClickDown(engine::Node* /*button*/) {}
    virtual void onClickUp(engine::Node* /*button*/) {}

protected:
    ~ButtonDelegate() = default;
};

class TabDelegate {
public:
    virtual void onTabButtonDown(unsigned /*index*/) {}

protected:
    ~TabDelegate() = default;
};

class PackDelegate {
public:
    virtual void onPackClick(engine::Node* /*slot*/, Vec2 /*worldCentre*/) {}

protected:
    ~PackDelegate() = default;
};

class TimerDelegate {
public:
    virtual void onTimerFinished(engine::Node* /*clock*/) {}

protected:
    ~TimerDelegate() = default;
};

class GameTipDelegate {
public:
    // A touch outside the tip has closed it.
    virtual void onTipTouchBegan(const engine::Touch&) {}
    virtual void onTipTouchEnded(const engine::Touch&) {}

protected:
    ~GameTipDelegate() = default;
};

class ProgressDelegate {
public:
    virtual void onLoadEnd() {}

protected:
    ~ProgressDelegate() = default;
};

// A delegate that is a node reads as null once it is disposed. Any other must outlive the widget.
template <class Delegate>
class DelegatePtr {
public:
    DelegatePtr() = default;
    DelegatePtr(Delegate* delegate) {
        if (auto* node = dynamic_cast<engine::Owned*>(delegate)) {
            watched_ = {delegate, node};
        } else {
            plain_ = delegate;
        }
    }

    operator Delegate*() const { return plain_ ? plain_ : watched_.get(); }
    Delegate* operator->() const { return *this; }

private:
    engine::Weak<Delegate> watched_;
    Delegate* plain_ = nullptr;
};

}  // namespace oblin
