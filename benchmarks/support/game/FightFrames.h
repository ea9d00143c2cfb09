// The frames of a fight that the bot plays, timed the way every fight's benchmark times them: a few seconds to warm up,
// then the measured ones, each a step of the game and a drawing of the stage.
#pragma once

#include <functional>

#include "support/Figures.h"

namespace oblin::test {

class GameClient;

struct FightRun {
    int warmUpSeconds = 3;
    int measuredSeconds = 30;
    // Inside the frame's time, before its step: what the servers and the other clients send by then. Frames are counted
    // from the start of the warm-up.
    std::function<void(int frame)> relay;
    // Just before the first measured frame.
    std::function<void()> beforeMeasuring;
    // After each frame, the warm-up's too, outside its time.
    std::function<void()> afterFrame;
};

struct FightFrames {
    bench::Samples frames;
    bench::Samples drawCalls;
};

// Also fails the test when the fight ended before its time was up.
FightFrames measureFight(GameClient& game, const FightRun& run);

}  // namespace oblin::test
