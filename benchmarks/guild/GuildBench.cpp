// The cost of a frame while a long guild list is dragged: sixty members on the main screen, ninety goods in the
// shop's list of all goods.
#include "screens/guild/CFactionShopLayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/GuildGame.h"
#include "support/Figures.h"
#include "support/game/TimedFrame.h"
#include "ui/kit/UiSlidePage.h"

namespace oblin::test {
namespace {

using Guild = bench::WithoutRasteriser<GuildTest>;

constexpr int kDrags = 12;
constexpr int kFramesPerDrag = 20;
constexpr int kRestFrames = 30;

// Down the list and back up, each way in several strokes, every frame measured.
bench::Samples dragEndToEnd(Game& game, Vec2 from, float stroke) {
    bench::Samples frames;
    // Only the frame itself is timed; the press, move and release calls are made outside it.
    const auto stepAndDraw = [&] { frames.add(bench::timedFrame(game)); };
    for (int drag = 0; drag < kDrags; ++drag) {
        // Drags 0 to 5 go one way and 6 to 11 the other, each starting from the same point.
        const float direction = drag < kDrags / 2 ? 1 : -1;
        game.press(from);
        for (int frame = 1; frame <= kFramesPerDrag; ++frame) {
            // The offset is counted from the start of the stroke, not from the last move, so
            // rounding does not build up. A stroke of 250 moves 12.5 a frame and reaches its full
            // length on frame 20, where the release then happens.
            game.move(from + Vec2{0, direction * stroke * static_cast<float>(frame) / kFramesPerDrag});
            stepAndDraw();
        }
        game.release(from + Vec2{0, direction * stroke});
        // The frames after the finger lifts are samples too, so what the list still does then
        // counts. Twelve drags of 20 and 30 frames give 600 samples.
        for (int frame = 0; frame < kRestFrames; ++frame) stepAndDraw();
    }
    return frames;
}

TEST_F(Guild, SixtyMembersDraggedOnTheMainScreen) {
    enterCity();
    const int me = uid();
    game.sandbox->alterGuilds([me](sandbox::GuildBook& book) {
        // The hero takes over the last member's entry instead of being added, so the guild keeps
        // its size and the check for sixty rows below still holds. Change the guild before
        // reopening the screen, which is looked up only afterwards.
        sandbox::GuildMember& last = book.named("Iron Vanguard")->members.back();
        last.uid = me;
        last.name = Game::kHeroName;
    });
    reopen();
    auto* main = game.find<FactionMainUILayer>();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->members().rows().size(), 60u);
    game.holdsClock = false;
    const bench::Samples frames = dragEndToEnd(game, {297, 60}, 250);
    EXPECT_GT(main->members().getLastVisiblePos(), 0);
    bench::report("guild_members_p99_ms", frames.percentile(99), 2);
}

TEST_F(Guild, NinetyGoodsDraggedInTheShop) {
    enterCity();
    joinGuild("Dawnwatch", 6);
    reopen();
    game.find<FactionMainUILayer>()->pager().setCurrentPage(2);
    game.settle();
    game.tapPicture("9805205");
    game.tapPicture("14401010");
    auto* shop = game.find<CFactionShopLayer>();
    ASSERT_TRUE(shop);
    // The figure stands for ninety goods, so the test stops here, before any drag, if the list
    // holds another number.
    ASSERT_EQ(shop->cells(CFactionShopLayer::kAllGoods).size(), 90u);
    game.holdsClock = false;
    const bench::Samples frames = dragEndToEnd(game, {400, 60}, 300);
    bench::report("guild_shop_p99_ms", frames.percentile(99), 2);
}

}  // namespace
}  // namespace oblin::test
