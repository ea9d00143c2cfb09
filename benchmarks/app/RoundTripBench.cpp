// What fifty trips from the city into a fight and back leave behind: resident memory may grow a little as the heap
// settles, but nodes and textures must not.
#include <unistd.h>

#include <fstream>

#include "engine/draw/TextureCache.h"
#include "engine/scene/Node.h"
#include "support/FightBot.h"
#include "support/Figures.h"
#include "world/battle/FightModes.h"

namespace oblin::test {
namespace {

constexpr int kFirstCounted = 5;
constexpr int kTrips = 50;
constexpr int kMossyTrail = 101;

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Census {
    double resident = residentBytes();
    int nodes = engine::Node::liveCount();
    std::size_t textures = engine::textures().count();
};

using RoundTrips = GameTest;

TEST_F(RoundTrips, BetweenCityAndBattle) {
    game.startInCity([](Sandbox::Hero& hero) { hero.stamina = 1000; });
    FightBot bot{game};
    std::optional<Census> fifth;
    for (int trip = 1; trip <= kTrips; ++trip) {
        enterInstance(game, kMossyTrail, false);
        ASSERT_FALSE(bot.playUntil([] { return false; }, 2)) << "trip " << trip;
        postSwitchBackToCity();
        ASSERT_TRUE(game.awaitScene(SceneType::MainCity)) << "trip " << trip;
        game.wait(1);
        if (trip == kFirstCounted) fifth.emplace();
    }
    const Census last;
    bench::report("memory_growth_pct", (last.resident - fifth->resident) / fifth->resident * 100, 2);
    EXPECT_EQ(last.nodes, fifth->nodes);
    EXPECT_EQ(last.textures, fifth->textures);
}

}  // namespace
}  // namespace oblin::test
