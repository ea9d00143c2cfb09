// Frames of a map on which other players walk: the city's and the battlefield's, measured alike.
#pragma once

// Only the game's benchmarks include it: the engine's have no game to step.
#include <functional>
#include <thread>
#include <vector>

#include "engine/draw/Renderer.h"
#include "engine/scene/Ref.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"
#include "world/entity/Player.h"

namespace oblin::bench {

struct WalkingFrames {
    Samples frames;     ///< Milliseconds a frame, drawing included.
    Samples walking;    ///< How many of the others moved in a frame.
    Samples drawCalls;  ///< A frame's.
};

/// A second at a time: `sendOff(second)` gives the others somewhere to go, then every frame of that second is stepped
/// and drawn. The seconds below 0 warm up and are not counted.
inline WalkingFrames measureWalking(test::GameClient& game, const std::vector<engine::Ref<Player>>& others,
                                    int warmUpSeconds, int measuredSeconds,
                                    const std::function<void(int second)>& sendOff) {
    using namespace std::chrono_literals;
    constexpr int kFramesPerSecond = 60;
    WalkingFrames measured;
    for (int second = -warmUpSeconds; second < measuredSeconds; ++second) {
        sendOff(second);
        std::this_thread::sleep_for(20ms);  // so that a measured frame finds all of those moves waiting
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            std::vector<Vec2> before;
            for (const auto& other : others) before.push_back(other->position());
            const double cost = timedFrame(game);
            if (second < 0) continue;
            measured.frames.add(cost);
            measured.drawCalls.add(engine::Renderer::instance().stats().drawCalls);
            int moved = 0;
            for (std::size_t i = 0; i < others.size(); ++i) moved += others[i]->position() != before[i];
            measured.walking.add(moved);
        }
    }
    return measured;
}

}  // namespace oblin::bench
