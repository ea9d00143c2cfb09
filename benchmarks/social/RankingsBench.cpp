// The cost of a frame in the rankings while three hundred rows and more are dragged past: down the hundred ranked
// places, page after page loading, and up and down them again.
#include <fmt/format.h>

#include "engine/scene/Stage.h"
#include "screens/ranking/RankingListUILayer.h"
#include "support/CitySteps.h"
#include "support/Figures.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

using Rankings = bench::WithoutRasteriser<GameTest>;

constexpr int kRankingsFunction = 112;
constexpr int kRivals = 300;
constexpr int kRankedPlaces = 100;
constexpr int kDragFrames = 20;
constexpr float kDragPoints = 250;
constexpr int kMeasuredDrags = 120;

TEST_F(Rankings, ThreeHundredRowsDragged) {
    // Heroes of other accounts, who rank but are not in the city.
    for (int rival = 0; rival < kRivals; ++rival) {
        game.sandbox->createHero(fmt::format("rival{}", rival), fmt::format("Rival {}", rival), rival % 3);
    }
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = 12;
        hero.functions.insert(kRankingsFunction);
    });
    tapFunction(game, kRankingsFunction);
    auto* screen = game.find<RankingListUILayer>();
    ASSERT_TRUE(screen);
    game.holdsClock = false;
    const Vec2 low = screen->toWorld({399, 90});
    const Vec2 high = low + Vec2{0, kDragPoints};

    // Down the list until all its rows are in, then up and down it again; each drag a finger's slow motion.
    bench::Samples frames;
    bool down = true;
    for (int drag = 0; drag < kMeasuredDrags; ++drag) {
        if (screen->rowCount() >= kRankedPlaces && drag % 12 == 0) down = !down;
        const Vec2 from = down ? low : high;
        const Vec2 to = down ? high : low;
        game.press(from);
        for (int frame = 1; frame <= kDragFrames; ++frame) {
            const Vec2 at = from + (to - from) * (static_cast<float>(frame) / kDragFrames);
            frames.add(bench::milliseconds([&] {
                game.move(at);
                engine::Stage::instance().draw();
            }));
        }
        frames.add(bench::milliseconds([&] {
            game.release(to);
            engine::Stage::instance().draw();
        }));
    }
    EXPECT_EQ(screen->rowCount(), kRankedPlaces);
    bench::report("rankings_p99_ms", frames.percentile(99), 2);
}

}  // namespace
}  // namespace oblin::test
