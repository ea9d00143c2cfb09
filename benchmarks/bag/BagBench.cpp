// The cost of a frame while the bag's five full pages are swiped through.
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/Screens.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"
#include "ui/widgets/PackWidget.h"

namespace oblin::test {
namespace {

using Bag = bench::WithoutRasteriser<GameTest>;

constexpr int kGrids = 80;
constexpr int kSwipeFrames = 12;
// These frames are timed after settle() returns, so each swipe adds 12 + 30 = 42 samples, most of
// them of a page at rest.
constexpr int kRestFrames = 30;
constexpr int kRounds = 6;

TEST_F(Bag, FivePagesOfEightyIconsWithCounts) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.openGrids = kGrids;
        hero.bag.assign(kGrids, {});
        // The goods repeat through seven IDs, 1000001 to 1000007, while the counts run from 2 to
        // 81, so that no two grids show the same number and none holds a single item.
        for (int grid = 0; grid < kGrids; ++grid) hero.bag[grid] = {.goods = 1000001 + grid % 7, .count = 2 + grid};
    });
    ASSERT_TRUE(openScreen(screen::kBag, {BagArgs::kItems}));
    game.settle();
    auto* bag = game.find<PlayerBagUILayer>();
    const Rect box = bag->packOf(0)->worldBox();
    const Vec2 right{box.center().x + 100, box.center().y};
    const Vec2 left{box.center().x - 100, box.center().y};

    bench::Samples frames;
    const auto measuredFrame = [&](bool measured) {
        // An unmeasured frame runs through the same path and is timed too; only its sample is
        // dropped.
        const double cost = bench::timedFrame(game);
        if (measured) frames.add(cost);
    };
    // A swipe by hand, frame by frame, and the pager's glide after it.
    const auto swipe = [&](Vec2 from, Vec2 to, bool measured) {
        game.press(from);
        for (int frame = 1; frame <= kSwipeFrames; ++frame) {
            // Without the cast the division would be of integers, and the finger would stay at
            // `from` until the twelfth frame and then jump. As it is, it moves 200 / 12, about
            // 16.7 units, a frame and ends exactly at `to`.
            game.move(from + (to - from) * (static_cast<float>(frame) / kSwipeFrames));
            measuredFrame(measured);
        }
        game.release(to);
        game.settle();
        for (int frame = 0; frame < kRestFrames; ++frame) measuredFrame(measured);
    };
    // The first round loads the pages; the others only show them.
    for (int round = 0; round < kRounds; ++round) {
        // One swipe fewer than there are pages leads from the first page to the last, and the same
        // number leads back, so each round starts from page 0. The page checks show that the
        // swipes did turn the pages; otherwise the figures would be those of a bag that never
        // moved.
        for (int page = 0; page < PlayerBagUILayer::kPages - 1; ++page) swipe(right, left, round > 0);
        EXPECT_EQ(bag->currentPage(), PlayerBagUILayer::kPages - 1);
        for (int page = 0; page < PlayerBagUILayer::kPages - 1; ++page) swipe(left, right, round > 0);
    }
    EXPECT_EQ(bag->currentPage(), 0);
    bench::report("bag_p99_ms", frames.percentile(99), 2);
    bench::report("bag_median_ms", frames.median());
}

}  // namespace
}  // namespace oblin::test
