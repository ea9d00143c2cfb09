// The cost of a frame on a crowded guild-war battlefield, HUD included: as a city's frame is measured.
#include "base/Chance.h"
#include "sandbox/features/GuildWar.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/WalkingFrames.h"
#include "support/WarSteps.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using Battlefield = bench::WithoutRasteriser<GameTest>;

constexpr int kValley = 9101;
constexpr int kPlayers = 40;
constexpr int kFirstUid = 880000;
constexpr int kWarmUpSeconds = 3;
constexpr int kMeasuredSeconds = 30;

TEST_F(Battlefield, FortyPlayersWalking) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 10; });
    const int me = game.sandbox->hero(Game::kHeroName).uid;
    game.sandbox->alterGuilds([me](sandbox::GuildBook& book) {
        book.named("Dawnwatch")->members.push_back({.uid = me, .name = Game::kHeroName, .level = 10});
        faceInWar(book, kValley, "Dawnwatch", "Iron Vanguard", {{me, 1}, {kFirstUid, 2}});
    });
    game.sandbox->setWarPhase(kValley, sandbox::kWarFight);
    ASSERT_TRUE(enterBattlefield(game, kValley, 1));
    // The others come onto the field as the server announces them, on both halves.
    for (int i = 0; i < kPlayers; ++i) {
        // Walker i gets uid 880000 + i and an x of 200 + 35i, so the forty spread from 200 to 1565
        // with no two on the same x. The doubled braces are literal ones for fmt.
        game.sandbox->push(8, fmt::format(R"({{"type":0,"userinfo":{{"id":{},"na":"Walker {}","occu":{},"lv":9,)"
                                          R"("vip":0,"t":0,"x":{},"y":{},"sta":0}}}})",
                                          kFirstUid + i, i, i % 3, 200 + i * 35, Chance::below(230)));
    }
    // The list of walkers is taken once, on the next line, and is not refreshed. Anyone not yet on
    // the field would be missing from it, and the count of walkers at the end could not reach
    // forty.
    ASSERT_TRUE(game.await([] { return entities().count(EntityType::OtherPlayer) == kPlayers; }));
    const auto others = entities().getEntitysFromType<Player>(EntityType::OtherPlayer);
    game.holdsClock = false;

    const bench::WalkingFrames measured =
        bench::measureWalking(game, others, kWarmUpSeconds, kMeasuredSeconds, [&](int second) {
            for (const auto& other : others) {
                // Adding the second to the id turns each walker round every second and sends odd
                // and even ids opposite ways: id 880000 heads for 220 at second 0 and for 1580 at
                // second 1. Ids are large enough that the sum stays positive in the warm-up's
                // negative seconds.
                const int x = (other->getID() + second) % 2 == 0 ? 220 : 1580;
                game.sandbox->push(9, fmt::format(R"({{"userid":{},"tx":{},"ty":{},"sta":0,"ig":0}})", other->getID(),
                                                  x, Chance::below(230)));
            }
        });
    bench::report("guildwar_field_p99_ms", measured.frames.percentile(99), 2);
    bench::report("guildwar_field_median_ms", measured.frames.median());
    // No frame can count more than forty movers, so a median of forty means that all of them moved
    // in more than half of the 1800 measured frames. Without this the timing could pass on a field
    // that mostly stood still.
    EXPECT_EQ(measured.walking.median(), kPlayers);
}

}  // namespace
}  // namespace oblin::test
