// Lets a keyboard fight: the keys put fingers on the battle's joystick and buttons.
#pragma once

#include <set>

#include "desktop/Fingers.h"

namespace oblin::desktop {

class BattleKeys {
public:
    explicit BattleKeys(Fingers& fingers) : fingers_{fingers} {}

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
    std::set<int> held_;
    bool stretched_ = false;
};

}  // namespace oblin::desktop
