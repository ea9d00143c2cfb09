// The cost of a frame on the reputation rank screen while one rank after another is touched.
#include "engine/scene/Stage.h"
#include "screens/reputation/XianZhiRightWidget.h"
#include "screens/reputation/XianZhiUILayer.h"
#include "support/CitySteps.h"
#include "support/Figures.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

using Ranks = bench::WithoutRasteriser<GameTest>;

constexpr int kRenown = 113;
constexpr int kFramesBetweenTouches = 4;
constexpr int kWarmUpTouches = 10;
constexpr int kMeasuredTouches = 400;

TEST_F(Ranks, TouchingOneRankAfterAnother) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = 9;
        hero.functions.insert(kRenown);
    });
    tapFunction(game, kRenown);
    auto* screen = game.find<XianZhiUILayer>();
    ASSERT_TRUE(screen);
    game.holdsClock = false;
    XianZhiRightWidget& ranks = screen->right();
    // The ranks that show in the list without scrolling it.
    constexpr int kShownRanks = 7;

    std::vector<Vec2> places;
    for (int level = 0; level < kShownRanks; ++level) places.push_back(ranks.item(level)->worldBox().center());

    // A finger goes down on a rank and comes up on the next frame, through the dispatcher as a player's does.
    bench::Samples frames;
    for (int touch = -kWarmUpTouches; touch < kMeasuredTouches; ++touch) {
        const Vec2 at = places[static_cast<std::size_t>((touch + kWarmUpTouches) % kShownRanks)];
        for (int frame = 0; frame < kFramesBetweenTouches; ++frame) {
            const double cost = bench::milliseconds([&] {
                if (frame == 0) {
                    game.press(at);
                } else if (frame == 1) {
                    game.release(at);
                } else {
                    game.step();
                }
                engine::Stage::instance().draw();
            });
            if (touch >= 0) frames.add(cost);
        }
    }
    EXPECT_EQ(screen->right().selectedIndex(), (kMeasuredTouches + kWarmUpTouches - 1) % kShownRanks);
    bench::report("rank_page_p99_ms", frames.percentile(99), 2);
}

}  // namespace
}  // namespace oblin::test
