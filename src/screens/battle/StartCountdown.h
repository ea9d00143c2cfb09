// "3, 2, 1, go" in the middle of the screen. It removes itself afterwards.
#pragma once

#include <functional>

#include "engine/draw/Sprite.h"

namespace oblin {

class StartCountdown : public engine::Sprite {
public:
    bool init(std::function<void()> done);

private:
    void calcWaitTime();

    std::function<void()> done_;
    std::size_t next_ = 0;
};

}  // namespace oblin
