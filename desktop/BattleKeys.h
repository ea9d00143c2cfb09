// Lets a keyboard fight: the keys put fingers on the battle's joystick and buttons, while they stand ready. Elsewhere
// a key touches nothing, so that a blow struck as a fight ends does not close its result.
#pragma once

#include <functional>
#include <set>

#include "desktop/Fingers.h"

namespace oblin::desktop {

class BattleKeys {
public:
    BattleKeys(Fingers& fingers, std::function<bool()> controlsShown)
        : fingers_{fingers}, controlsShown_{std::move(controlsShown)} {}

    // Keys are SDL scan codes, so WASD lie together on every layout.
    void press(int key);
    void release(int key);
    // Once a frame. A real thumb never lies still, and a stick that the game has let go waits for it to move.
    void tremble();
    // After the fingers have been cancelled.
    void forgetHeldKeys() { held_.clear(); }

private:
    void steer();

    Fingers& fingers_;
    std::function<bool()> controlsShown_;
    std::set<int> held_;
    bool stretched_ = false;
};

}  // namespace oblin::desktop
