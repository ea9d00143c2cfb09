// The cost of a frame in a crowded fight: a hero among 30 monsters, and among 300, with the fight's controls, bars and
// numbers.
#include <fmt/core.h>

#include "core/SQLiteManager.h"
#include "core/notify/Observing.h"
#include "engine/io/Files.h"
#include "model/instance/CurInstInfo.h"
#include "model/instance/InstanceTopics.h"
#include "support/FightBot.h"
#include "support/Game.h"
#include "support/game/FightFrames.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using Battle = bench::WithoutRasteriser<GameTest>;

constexpr int kMossyTrail = 101;
constexpr int kEnterInstance = 112;

// A frame holds the answer for thirty monsters at most.
constexpr int kMonstersAnswered = 30;

// Goblins that take much and give little, so that all of them stay in the fight and so does the hero, who is of a level
// to have four skills. They stand in three rows.
std::string thirtyGoblins() {
    std::string monsters;
    for (int i = 0; i < kMonstersAnswered; ++i) {
        monsters +=
            fmt::format(R"({}{{"ID":4002,"TY":1,"LEVEL":1,"LIFE":100000000,"SPEED":140,"PA":0,)"
                        R"("N_ATK":0,"S_ATK":0,"M_ATK":0,"N_DEF":1,"S_DEF":1,"M_DEF":1,)"
                        R"("ANTI_OB":0.0,"OUTBREAK":0.0,"TOUGH":0.0,"HIT":0.0,"DODGE":0.0,"RESIST":0.0,"PIERCE":0.0,)"
                        R"("BISHA":0.0,"ADDHURT":0.0,"DECHURT":0.0,"IF":1,"IDA":1,"IJ":1,"ITK":1,"IT":1,"SJ":1,)"
                        R"("INDEX":1,"X":{},"Y":{}}})",
                        i == 0 ? "" : ",", 300 + i % 10 * 50, 30 + i / 10 * 70);
    }
    return fmt::format(R"({{"res":0,"TL":0,"MC":{},"MONSTERS":[{}]}})", kMonstersAnswered, monsters);
}

// Copies of the thirty answered, a little apart, until the wave has that many; all of them fight at once.
void growTheWave(int monsters) {
    CurInstInfo& instance = *CurInstInfo::getInstance();
    std::vector<CMonsterSingle>& wave = instance.waves.begin()->second;
    for (int copy = kMonstersAnswered; copy < monsters; ++copy) {
        CMonsterSingle monster = wave[copy % kMonstersAnswered];
        monster.x += copy / kMonstersAnswered * 5;
        monster.y += copy / kMonstersAnswered * 2;
        wave.push_back(monster);
    }
    instance.monsterCount = monsters;
}

struct Fought {
    FightFrames figures;
    std::size_t filesOpened = 0;
    std::size_t statementsCompiled = 0;
};

Fought fightAmong(Game& game, int monsters, int measuredSeconds) {
    game.startLoggedIn([](Sandbox::Hero& hero) { hero.level = 12; });
    game.sandbox->answerNext(kEnterInstance, thirtyGoblins());
    Subscriptions answers;
    answers.observe(kInstanceEntered, [&](const NetworkState*) { growTheWave(monsters); });
    enterInstance(game, kMossyTrail, false);
    const auto all = [] { return entities().getEntitysFromType<Monster>(EntityType::Monster); };
    EXPECT_TRUE(game.waitUntil(
        [&] { return all().size() == static_cast<std::size_t>(monsters) && all().front()->isAIRunning(); }));

    std::size_t opened = 0;
    std::size_t compiled = 0;
    int longestCombo = 0;
    Fought fought;
    fought.figures = measureFight(
        game, {.measuredSeconds = measuredSeconds,
               .beforeMeasuring =
                   [&] {
                       opened = engine::files().openedCount();
                       compiled = db().compiledCount();
                   },
               .afterFrame = [&] { longestCombo = std::max(longestCombo, entities().getMe()->getAttackCount()); }});
    fought.filesOpened = engine::files().openedCount() - opened;
    fought.statementsCompiled = db().compiledCount() - compiled;
    EXPECT_EQ(all().size(), static_cast<std::size_t>(monsters));
    EXPECT_GT(longestCombo, 3) << "the hero fought";
    return fought;
}

TEST_F(Battle, AHeroAmongThirtyMonsters) {
    const Fought fought = fightAmong(game, kMonstersAnswered, 30);
    bench::report("battle_p99_ms", fought.figures.frames.percentile(99), 2);
    bench::report("battle_median_ms", fought.figures.frames.median());
    bench::report("battle_draw_calls", fought.figures.drawCalls.median(), 120);
    EXPECT_EQ(fought.filesOpened, 0u) << "a steady frame opens no file";
    EXPECT_EQ(fought.statementsCompiled, 0u) << "a steady frame compiles no SQL";
}

// Ten times the crowd may cost at most twice as much.
TEST_F(Battle, AHeroAmongThreeHundredMonsters) {
    const Fought fought = fightAmong(game, 300, 20);
    bench::report("battle_crowd_p99_ms", fought.figures.frames.percentile(99), 4);
    bench::report("battle_crowd_draw_calls", fought.figures.drawCalls.median());
}

}  // namespace
}  // namespace oblin::test
