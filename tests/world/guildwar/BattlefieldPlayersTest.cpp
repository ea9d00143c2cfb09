// Members of both guilds on one battlefield, each on a real client of his own against one sandbox: they see each other
// arrive and walk, enemies by red names, while the city sees none of it, and the walls fall for all at the fight.
#include "model/player/CPersonalInfo.h"
#include "sandbox/GuildWar.h"
#include "sandbox/features/GuildWar.h"
#include "support/Peer.h"
#include "support/WarSteps.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

constexpr int kValley = 9101;
constexpr int kPreparationSeconds = 180;
constexpr int kCountdownSeconds = 120;

class BattlefieldPlayers : public GameTest {
protected:
    /// Heroes of level 10, each put into his guild.
    static void prepare(Sandbox::Hero& hero) { hero.level = 10; }
    void join(int uid, const std::string& name, const std::string& guild) {
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            book.named(guild)->members.push_back({.uid = uid, .name = name, .level = 10});
        });
    }
    void startWar() {
        game.sandbox->setWarPhase(kValley, sandbox::kWarPreparation);
        game.sandbox->alterGuilds([](sandbox::GuildBook& book) {
            book.wars[kValley].sides = {book.named("Dawnwatch")->id, book.named("Iron Vanguard")->id};
        });
    }
    static bool enter(Peer& peer, int side) {
        return peer.ask("battlefield " + std::to_string(kValley) + " " + std::to_string(side)) == "ok";
    }
    /// Until the game shows the other's figure so.
    bool shows(int uid, const std::string& figure) {
        return game.await([&] { return describeFigure(uid) == figure; });
    }
    /// Until the peer shows the other's figure so.
    static bool sees(Peer& peer, int uid, const std::string& figure) {
        for (int tries = 0; tries < 40; ++tries) {
            if (peer.ask("figure " + std::to_string(uid)) == figure) return true;
            peer.ask("wait 0.25");
        }
        return false;
    }
    FactionFightingPreparationFightLayer& field() { return *game.find<FactionFightingPreparationFightLayer>(); }
};

TEST_F(BattlefieldPlayers, TheyMeetOnTheFieldAndTheCitySeesNone) {
    Peer knight(game, "Sir Bartholomew Maximilian of Stormcrow", 0, prepare);
    Peer squire(game, "%s<b>[color=ff0000]Dee", 2, prepare);
    Peer townsman(game, "Cy", 1, prepare);
    game.startInCity(prepare);
    const int me = game.sandbox->hero(Game::kHeroName).uid;
    join(me, Game::kHeroName, "Dawnwatch");
    join(squire.uid(), squire.name(), "Dawnwatch");
    join(knight.uid(), knight.name(), "Iron Vanguard");
    startWar();
    for (Peer* peer : {&knight, &squire, &townsman}) ASSERT_TRUE(peer->enterCity()) << peer->name();

    ASSERT_TRUE(enterBattlefield(game, kValley, 1));
    ASSERT_TRUE(enter(knight, 2));
    ASSERT_TRUE(enter(squire, 1));
    EXPECT_TRUE(shows(knight.uid(), "1100,115 red")) << describeFigure(knight.uid());
    EXPECT_TRUE(shows(squire.uid(), "700,115"));
    EXPECT_TRUE(sees(knight, squire.uid(), "700,115 red"));

    // The knight walks by touch on his own screen; the field is 1800 wide and its camera starts at its middle.
    knight.tap({700, 150});
    EXPECT_TRUE(shows(knight.uid(), "1200,150 red")) << describeFigure(knight.uid());
    game.tap(field().toWorld({760, 60}));
    EXPECT_TRUE(sees(squire, me, "750,60")) << "the wall stops him on every screen";
    EXPECT_EQ(townsman.ask("figure " + std::to_string(me)), "none");
    EXPECT_EQ(townsman.ask("figure " + std::to_string(knight.uid())), "none");
    game.screenshot("guildwar-field-players");

    game.sandbox->advanceClock(std::chrono::seconds(kPreparationSeconds + kCountdownSeconds));
    EXPECT_TRUE(game.await([&] { return field().wallSprites() == 0; }));
    game.tap(field().toWorld({1400, 60}));
    EXPECT_TRUE(sees(squire, me, "1400,60")) << "the walls have fallen";

    knight.send("quit");
    EXPECT_TRUE(shows(knight.uid(), "none")) << "a lost line takes him off the field";
    EXPECT_TRUE(sees(squire, knight.uid(), "none"));
}

}  // namespace
}  // namespace oblin::test
