// The cost of a frame in the city with the day's windows open: the schedule while its wheel turns through draws
// (ten duties, twelve cells), and the click stone while both of its flask's loops play.
#include "screens/activity/ActivtyScheduleLayer.h"
#include "screens/common/Screens.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"

namespace oblin::test {
namespace {

using Activities = bench::WithoutRasteriser<GameTest>;

constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredSeconds = 30;
constexpr Vec2 kDrawButton{568, 211};

bench::Samples measure(Game& game, int frames, const std::function<void()>& beforeEach = {}) {
    bench::Samples costs;
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        if (beforeEach) beforeEach();
        const double cost = bench::timedFrame(game);
        if (frame >= 0) costs.add(cost);
    }
    return costs;
}

TEST_F(Activities, TheScheduleWhileItsWheelTurns) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = 12;
        hero.doneToday = {{309, 3}, {304, 5}, {313, 10}};
    });
    openScreen(screen::kSchedule, {ScheduleArgs::kDuties});
    game.settle();
    const auto* tab = game.find<ActivtyScheduleLayer>();
    ASSERT_TRUE(tab && tab->wheel());
    game.holdsClock = false;
    int draws = 0;
    const bench::Samples frames = measure(game, kMeasuredSeconds * kFramesPerSecond, [&] {
        if (!tab->wheel()->isDrawing() && tab->wheel()->phase() != LotteryWheel::Phase::Stopped) {
            game.Driver::tap(kDrawButton);
            ++draws;
        }
    });
    bench::report("schedule_p99_ms", frames.percentile(99), 2);
    EXPECT_GE(draws, 3) << "the wheel turned through draws";
}

TEST_F(Activities, TheClickStoneWithItsFlaskAlive) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = 12;
        hero.magic = 50;
    });
    openScreen(screen::kClickStone);
    game.settle();
    game.holdsClock = false;
    const bench::Samples frames = measure(game, kMeasuredSeconds * kFramesPerSecond);
    bench::report("clickstone_p99_ms", frames.percentile(99), 2);
}

}  // namespace
}  // namespace oblin::test
