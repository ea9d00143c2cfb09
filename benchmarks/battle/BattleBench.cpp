// The cost of a frame in a crowded fight: a hero among 30 monsters, with the fight's controls, bars and numbers.
#include <fmt/core.h>

#include "core/SQLiteManager.h"
#include "engine/draw/Renderer.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "support/FightBot.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "world/battle/FightingGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using Battle = bench::WithoutRasteriser<GameTest>;

constexpr int kMossyTrail = 101;
constexpr int kEnterInstance = 112;
constexpr int kMonsters = 30;
constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpSeconds = 3;
constexpr int kMeasuredSeconds = 30;

// Goblins that take much and give little, so that all 30 stay in the fight and so does the hero, who is of a level to
// have four skills.
std::string thirtyGoblins() {
    std::string monsters;
    for (int i = 0; i < kMonsters; ++i) {
        monsters +=
            fmt::format(R"({}{{"ID":4002,"TY":1,"LEVEL":1,"LIFE":100000000,"SPEED":140,"PA":0,)"
                        R"("N_ATK":0,"S_ATK":0,"M_ATK":0,"N_DEF":1,"S_DEF":1,"M_DEF":1,)"
                        R"("ANTI_OB":0.0,"OUTBREAK":0.0,"TOUGH":0.0,"HIT":0.0,"DODGE":0.0,"RESIST":0.0,"PIERCE":0.0,)"
                        R"("BISHA":0.0,"ADDHURT":0.0,"DECHURT":0.0,"IF":1,"IDA":1,"IJ":1,"ITK":1,"IT":1,"SJ":1,)"
                        R"("INDEX":1,"X":{},"Y":{}}})",
                        i == 0 ? "" : ",", 300 + i % 10 * 50, 30 + i / 10 * 70);
    }
    return fmt::format(R"({{"res":0,"TL":0,"MC":{},"MONSTERS":[{}]}})", kMonsters, monsters);
}

TEST_F(Battle, AHeroAmongThirtyMonsters) {
    game.startLoggedIn([](Sandbox::Hero& hero) { hero.level = 12; });
    game.sandbox->answerNext(kEnterInstance, thirtyGoblins());
    enterInstance(game, kMossyTrail, false);
    ASSERT_TRUE(game.waitUntil([] {
        const auto monsters = entities().getEntitysFromType<Monster>(EntityType::Monster);
        return monsters.size() == kMonsters && monsters.front()->isAIRunning();
    }));
    game.holdsClock = false;

    bench::Samples frames;
    bench::Samples drawCalls;
    std::size_t opened = 0;
    std::size_t compiled = 0;
    int frame = -kWarmUpSeconds * kFramesPerSecond;
    int longestCombo = 0;
    FightBot bot{game};
    bot.stepFrame = [&] {
        if (frame == 0) {
            opened = engine::files().openedCount();
            compiled = db().compiledCount();
        }
        const double cost = bench::milliseconds([&] {
            game.step();
            engine::Stage::instance().draw();
        });
        if (frame++ < 0) return;
        longestCombo = std::max(longestCombo, entities().getMe()->getAttackCount());
        frames.add(cost);
        drawCalls.add(engine::Renderer::instance().stats().drawCalls);
    };
    EXPECT_FALSE(bot.playUntil([] { return false; }, kWarmUpSeconds + kMeasuredSeconds));

    bench::report("battle_p99_ms", frames.percentile(99), 2);
    bench::report("battle_median_ms", frames.median());
    bench::report("battle_draw_calls", drawCalls.median(), 120);
    EXPECT_EQ(frame, kMeasuredSeconds * kFramesPerSecond) << "the fight went on to the end";
    EXPECT_EQ(entities().getEntitysFromType<Monster>(EntityType::Monster).size(), kMonsters);
    EXPECT_GT(longestCombo, 3) << "the hero fought";
    EXPECT_EQ(engine::files().openedCount(), opened) << "a steady frame opens no file";
    EXPECT_EQ(db().compiledCount(), compiled) << "a steady frame compiles no SQL";
}

}  // namespace
}  // namespace oblin::test
