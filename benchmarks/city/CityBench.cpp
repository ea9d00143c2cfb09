// The cost of a frame in the city, HUD included, as the crowd in it grows.
#include "base/Chance.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/WalkingFrames.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using City = bench::WithoutRasteriser<GameTest>;

constexpr int kWarmUpSeconds = 3;

auto otherPlayers() {
    return entities().getEntitysFromType<Player>(EntityType::OtherPlayer);
}

// Every second, one in `turning` of the others turns round, for a place farther than he gets before his next turn.
bench::WalkingFrames measureCity(Game& game, int measuredSeconds, int turning = 1) {
    const auto others = otherPlayers();
    game.holdsClock = false;  // no frame waits for the servers
    return bench::measureWalking(game, others, kWarmUpSeconds, measuredSeconds, [&](int second) {
        game.tap({second % 2 == 0 ? 640 : 160, 190});
        for (const auto& other : others) {
            if ((other->getID() + second) % turning != 0) continue;
            const int x = (other->getID() + second / turning) % 2 == 0 ? 220 : 1380;
            game.sandbox->push(
                9, fmt::format(R"({{"userid":{},"tx":{},"ty":{}}})", other->getID(), x, Chance::below(230)));
        }
    });
}

// The list that the city's server sends on arrival holds only so many; the rest come as the hero's neighbours.
void crowdTheCity(Game& game, int walkers) {
    game.sandbox->setWalkers(walkers);
    ASSERT_TRUE(game.waitUntil([&] { return otherPlayers().size() == static_cast<std::size_t>(walkers); }))
        << otherPlayers().size() << " came";
}

// Draw calls must not grow with the crowd: the walkers' bodies, shadows and name plates share them.
TEST_F(City, EmptyAndThenFiftyOtherPlayersWalking) {
    constexpr int kWalkers = 50;
    game.sandbox->setWalkers(0);
    game.startInCity([](Sandbox::Hero& hero) { hero.x = 800; });
    ASSERT_TRUE(otherPlayers().empty());
    const bench::WalkingFrames empty = measureCity(game, 2);

    crowdTheCity(game, kWalkers);
    const bench::WalkingFrames crowded = measureCity(game, 30);
    bench::report("city_p99_ms", crowded.frames.percentile(99), 2);
    bench::report("city_median_ms", crowded.frames.median());
    bench::report("city_empty_draw_calls", empty.drawCalls.median());
    bench::report("city_draw_calls", crowded.drawCalls.median(), std::min(100.0, empty.drawCalls.median() + 20));
    EXPECT_EQ(crowded.walking.median(), kWalkers);
}

// Ten times the crowd may cost at most twice as much.
TEST_F(City, FiveHundredOtherPlayersWalking) {
    constexpr int kWalkers = 500;
    game.sandbox->setWalkers(0);
    game.startInCity([](Sandbox::Hero& hero) { hero.x = 800; });
    crowdTheCity(game, kWalkers);
    // The game reads one message a frame, and the city's server sends moves of its own besides, so only some walk at a
    // time.
    constexpr int kTurning = 20;
    const bench::WalkingFrames crowded = measureCity(game, 20, kTurning);
    bench::report("city_crowd_p99_ms", crowded.frames.percentile(99), 4);
    bench::report("city_crowd_draw_calls", crowded.drawCalls.median());
    EXPECT_GT(crowded.walking.median(), kWalkers / 10);
}

}  // namespace
}  // namespace oblin::test
