/*
 * Hands the bot a stepFrame that times each step and drawing, so the bot plays the fight while
 * this code collects the figures.
 */
#include "support/game/FightFrames.h"

#include <gtest/gtest.h>

#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/FightBot.h"

namespace oblin::test {

namespace {
constexpr int kFramesPerSecond = 60;
}  // namespace

FightFrames measureFight(GameClient& game, const FightRun& run) {
    game.holdsClock = false;  // no frame waits for the servers
    FightFrames figures;
    const int warmUpFrames = run.warmUpSeconds * kFramesPerSecond;
    int frame = 0;
    FightBot bot{game};
    bot.stepFrame = [&] {
        // Runs once, at frame 180 with the default three seconds of warm-up, and outside the timed
        // part.
        if (frame == warmUpFrames && run.beforeMeasuring) run.beforeMeasuring();
        const double cost = bench::milliseconds([&] {
            if (run.relay) run.relay(frame);
            game.step();
            engine::Stage::instance().draw();
        });
        // The comparison uses this frame's number, counted from 0; after the increment `frame` is
        // the number of frames run, which the final check relies on.
        if (frame++ >= warmUpFrames) {
            figures.frames.add(cost);
            figures.drawCalls.add(engine::Renderer::instance().stats().drawCalls);
        }
        if (run.afterFrame) run.afterFrame();
    };
    // The condition is never met, so the bot plays until the time is up.
    EXPECT_FALSE(bot.playUntil([] { return false; }, run.warmUpSeconds + run.measuredSeconds));
    EXPECT_EQ(frame - warmUpFrames, run.measuredSeconds * kFramesPerSecond) << "the fight went on to the end";
    return figures;
}

}  // namespace oblin::test
