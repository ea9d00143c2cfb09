// The cost of going on to the next floor of a climb: from the tap on the settlement's button to the first frame of
// the new floor's countdown, with 30 monsters a floor and a server that answers at once.
#include <fmt/core.h>

#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "screens/battle/StartCountdown.h"
#include "screens/tower/CClimbingTowerAccountsLayer.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "screens/tower/ClimbingTowerFightingUILayer.h"
#include "support/FightBot.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"
#include "ui/widgets/Button.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"

namespace oblin::test {
namespace {

using Tower = bench::WithoutRasteriser<GameTest>;

constexpr int kFloorMonsters = 4403;
constexpr int kMonsters = 30;
constexpr int kLongestFrames = 600;

// A floor of so many goblins, of so much life, all on the field at once.
std::string floorOf(int level, int count, int life) {
    std::string monsters;
    for (int i = 0; i < count; ++i) {
        monsters += fmt::format(R"({}{{"ID":4002,"TY":1,"LEVEL":1,"LIFE":{},"SPEED":140,"N_DEF":1,"S_DEF":1,"M_DEF":1,)"
                                R"("IF":1,"IDA":1,"IJ":1,"ITK":1,"IT":1,"SJ":1,"INDEX":1,"X":{},"Y":{}}})",
                                i == 0 ? "" : ",", life, 450 + i % 10 * 30, 30 + i / 10 * 70);
    }
    return fmt::format(R"({{"RES":0,"LT":90,"P":1,"MC":{},"L":{},"MS":[{}]}})", count, level, monsters);
}

TEST_F(Tower, FromTheNextFloorsButtonToItsCountdown) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 30; });
    scenes().showScene(SceneType::ClimbingTower);
    ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    game.settle();
    // The first floor is a single goblin, soon felled; the second brings the thirty.
    game.sandbox->answerNext(kFloorMonsters, floorOf(1, 1, 1));
    auto* screen = game.find<CClimbingTowerUILayer>();
    game.tap(&screen->childByTag<Button>(CClimbingTowerUILayer::Tag::AwardClimb)->item());
    ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTowerFight));
    auto& accounts = game.find<ClimbingTowerFightingUILayer>()->accounts();
    ASSERT_TRUE(FightBot{game}.playUntil([&] { return accounts.isReady() && accounts.isVisible(); }, 60));
    ASSERT_TRUE(game.waitUntil([&] { return accounts.isReady(); }, 8));

    game.sandbox->answerNext(kFloorMonsters, floorOf(2, kMonsters, 100'000));
    game.holdsClock = false;
    const auto* next = dynamic_cast<Button*>(game.findLast([](engine::Node& node) {
        return node.tag() == int(CClimbingTowerAccountsLayer::Tag::NextFloor) && dynamic_cast<Button*>(&node);
    }));
    ASSERT_TRUE(next);
    const Vec2 point = next->parent()->toWorld(next->position());
    // The settlement as the player sees it before he taps: drawn, its textures loaded.
    game.step(3);
    engine::Stage::instance().draw();
    bench::Samples frames;
    frames.add(bench::milliseconds([&] {
        game.press(point);
        game.release(point);
        engine::Stage::instance().draw();
    }));
    for (int frame = 0; frame < kLongestFrames && !game.find<StartCountdown>(); ++frame) {
        frames.add(bench::timedFrame(game));
    }
    ASSERT_TRUE(game.find<StartCountdown>());
    EXPECT_EQ(entities().getEntitysFromType<Monster>(EntityType::Monster).size(), kMonsters);
    bench::report("tower_floor_switch_ms", frames.percentile(100), 50);
}

}  // namespace
}  // namespace oblin::test
