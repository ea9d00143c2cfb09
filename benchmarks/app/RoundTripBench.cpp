// What fifty trips from the city into a fight, back, and through the three screens with the most pictures leave
// behind: resident memory may grow a little as the heap settles, but nodes and textures must not. And what the city
// holds with every sheet of the pack loaded.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Node.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/Screens.h"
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

// Opened from the city's HUD, looked at for a second, and closed again.
template <class Args>
void visit(Game& game, const ScreenId<Args>& id, const std::type_identity_t<Args>& args = {}) {
    ASSERT_TRUE(openScreen(id, args)) << id.name;
    game.wait(1);
    ASSERT_TRUE(closeScreen(id)) << id.name;
    game.settle();
}

using RoundTrips = GameTest;

TEST_F(RoundTrips, BetweenCityBattleAndScreens) {
    game.startInCity([](Sandbox::Hero& hero) { hero.stamina = 1000; });
    FightBot bot{game};
    std::optional<Census> fifth;
    for (int trip = 1; trip <= kTrips; ++trip) {
        enterInstance(game, kMossyTrail, false);
        ASSERT_FALSE(bot.playUntil([] { return false; }, 2)) << "trip " << trip;
        postSwitchBackToCity();
        ASSERT_TRUE(game.awaitScene(SceneType::MainCity)) << "trip " << trip;
        game.wait(1);
        visit(game, screen::kBag, {BagArgs::kItems});
        visit(game, screen::kGemDraw);
        visit(game, screen::kActivities);
        if (trip == kFirstCounted) fifth.emplace();
    }
    const Census last;
    bench::report("memory_growth_pct", (last.resident - fifth->resident) / fifth->resident * 100, 2);
    EXPECT_EQ(last.nodes, fifth->nodes);
    EXPECT_EQ(last.textures, fifth->textures);
}

using Resident = GameTest;

TEST_F(Resident, InTheCityWithEverySheetLoaded) {
    game.startInCity();
    int sheets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.sandbox.packageFolder())) {
        if (entry.path().extension() != ".plist") continue;
        EXPECT_TRUE(engine::frames().addSheet(entry.path().string())) << entry.path();
        ++sheets;
    }
    EXPECT_GT(sheets, 0);
    game.wait(1);
    bench::report("resident_mb", residentBytes() / (1024 * 1024));
}

}  // namespace
}  // namespace oblin::test
