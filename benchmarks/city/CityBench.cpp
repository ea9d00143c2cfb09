// The cost of a frame in a crowded city, HUD included.
#include <thread>

#include "base/Chance.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using City = bench::WithoutRasteriser<GameTest>;

constexpr int kWalkers = 50;
constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpSeconds = 3;
constexpr int kMeasuredSeconds = 30;

TEST_F(City, FiftyOtherPlayersWalking) {
    game.sandbox->setWalkers(kWalkers);
    game.startInCity([](Sandbox::Hero& hero) { hero.x = 800; });
    const auto others = entities().getEntitysFromType<Player>(EntityType::OtherPlayer);
    ASSERT_EQ(others.size(), kWalkers);
    // No frame waits for the servers.
    game.holdsClock = false;

    bench::Samples frames;
    bench::Samples walking;
    bench::Samples drawCalls;
    for (int second = -kWarmUpSeconds; second < kMeasuredSeconds; ++second) {
        game.tap({second % 2 == 0 ? 640 : 160, 190});
        // Every second all turn round, for a place farther than they get in that time.
        for (const auto& other : others) {
            const int x = (other->getID() + second) % 2 == 0 ? 220 : 1380;
            game.sandbox->push(
                9, fmt::format(R"({{"userid":{},"tx":{},"ty":{}}})", other->getID(), x, Chance::below(230)));
        }
        std::this_thread::sleep_for(20ms);  // so that a measured frame finds all of those moves waiting
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            std::vector<Vec2> before;
            for (const auto& other : others) before.push_back(other->position());
            const double cost = bench::milliseconds([&] {
                game.step();
                engine::Stage::instance().draw();
            });
            if (second < 0) continue;
            frames.add(cost);
            drawCalls.add(engine::Renderer::instance().stats().drawCalls);
            int moved = 0;
            for (std::size_t i = 0; i < others.size(); ++i) moved += others[i]->position() != before[i];
            walking.add(moved);
        }
    }
    bench::report("city_p99_ms", frames.percentile(99), 2);
    bench::report("city_median_ms", frames.median());
    bench::report("city_draw_calls", drawCalls.median());
    EXPECT_EQ(walking.median(), kWalkers);
}

}  // namespace
}  // namespace oblin::test
