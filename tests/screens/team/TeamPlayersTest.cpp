// Players who team up: the test's own client and further real clients, each in a process of its own, on one sandbox.
#include "model/team/CurPveInstInfo.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/team/PVE_Touch_Image.h"
#include "support/FightBot.h"
#include "support/Peer.h"
#include "support/TeamSteps.h"
#include "world/battle/FightingGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

// The captions of the buttons that the players press.
constexpr std::string_view kMakeTeam = "9805228";
constexpr std::string_view kCreate = "9805235";
constexpr std::string_view kEnter = "9805216";
constexpr std::string_view kStart = "9805222";
constexpr int kSlimePits = 12101;

class TeamPlayers : public GameTest {
protected:
    // The test's own hero opens a room of the pits; each peer comes into the city and sees it.
    void gather(std::vector<Peer*> peers) {
        game.startInCity();
        for (Peer* peer : peers) ASSERT_TRUE(peer->enterCity()) << peer->name();
        openRoomOfThePits();
        for (Peer* peer : peers) {
            ASSERT_EQ(peer->ask("lobby"), "ok");
            ASSERT_EQ(peer->ask("slot 0"), "ok");
            ASSERT_EQ(peer->ask("tapPicture " + std::string(kMakeTeam)), "ok");
            ASSERT_TRUE(peer->awaitText(Game::kHeroName)) << "the room is listed";
            ASSERT_TRUE(peer->tapText(Game::kHeroName));
            ASSERT_EQ(peer->ask("tapPicture " + std::string(kEnter)), "ok");
            ASSERT_TRUE(game.awaitText(peer->name())) << peer->name() << " joined";
        }
    }
    void openRoomOfThePits() {
        game.find<MainGameUILayer>()->StartUP_PVEUi();
        game.settle();
        game.tap(lobbySlot(*game.find<PVE_Touch_Image>(), 0));
        game.tapPicture(kMakeTeam);
        game.tapPicture(kCreate);
        game.wait(1.1);
    }
    void startTheFight(std::vector<Peer*> peers) {
        game.tapPicture(kStart);
        ASSERT_TRUE(game.awaitScene(SceneType::MultiPlayerInstance));
        for (Peer* peer : peers) ASSERT_EQ(peer->ask("awaitScene fight"), "1") << peer->name();
    }
    static std::vector<engine::Ref<Player>> mates() {
        return entities().getEntitysFromType<Player>(EntityType::TeamMate);
    }
};

TEST_F(TeamPlayers, TwoPlayersFormARoomByTouchFightTogetherAndBothWin) {
    Peer bea(game, "Bea");
    gather({&bea});
    game.screenshot("team-room-two");
    const int coinBefore = game.sandbox->hero("Bea").coin;
    startTheFight({&bea});

    ASSERT_EQ(mates().size(), 1u);
    const Vec2 entrance = mates().front()->position();
    bea.send("win 300");
    bool won = false;
    Subscriptions result;
    result.observe(kFightWon, [&won] { won = true; });
    FightBot bot(game);
    bot.stepFrame = [this] { pacedStep(game); };
    EXPECT_TRUE(bot.playUntil([&] { return won; }, 300)) << bea.ask("fight");
    EXPECT_EQ(bea.answer(180s), "won");
    EXPECT_NE(mates().front()->position(), entrance) << "Bea's figure walked here too";
    game.screenshot("team-fight-two");

    const FightingGameLayer* battle = runningBattle();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->waves().killed(), 7) << "both waves of the pits";
    const std::string state = bea.ask("fight");
    EXPECT_NE(state.find("killed=" + std::to_string(battle->waves().killed())), std::string::npos)
        << "the same deaths on both: " << state;
    ASSERT_TRUE(game.await([] { return !CurPveInstInfo::getInstance()->awards.empty(); }));
    EXPECT_TRUE(game.await([&] { return game.sandbox->hero("Bea").coin > coinBefore; }));
}

}  // namespace
}  // namespace oblin::test
