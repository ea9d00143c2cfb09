// Players who team up: the test's own client and further real clients, each in a process of its own, on one sandbox.
#include "core/notify/Observing.h"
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
constexpr std::string_view kInvite = "9805218";
// The city's blinking button of an invitation.
constexpr std::string_view kInvitation = "13401040";

// When the team is well into its first wave.
constexpr int kPictureFrame = 150;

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
    // The test's own hero fights until the team has won.
    // The test's own hero fights until the team has won; a picture is taken on the way.
    bool winHere(std::string_view picture = {}) {
        bool won = false;
        Subscriptions result;
        result.observe(kFightWon, [&won] { won = true; });
        FightBot bot(game);
        int frames = 0;
        bot.stepFrame = [&] {
            pacedStep(game);
            if (++frames == kPictureFrame && !picture.empty()) game.screenshot(picture);
        };
        return bot.playUntil([&] { return won; }, 300);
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
    EXPECT_TRUE(winHere()) << bea.ask("fight");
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

TEST_F(TeamPlayers, FourPlayersOneInvitedFightTogetherAndSeeTheSameMonstersFall) {
    Peer bea(game, "Bea"), cid(game, "Cid", 2), dan(game, "Dan", 0);
    gather({&bea, &dan});
    ASSERT_TRUE(cid.enterCity());

    // Cid is invited from the panel, and comes in through his blinking button and the prompt.
    game.tapPicture(kInvite);
    ASSERT_TRUE(game.awaitText("Cid"));
    game.wait(1.1);
    game.screenshot("team-invite-friends");
    const engine::Node* row = game.findText("Cid")->parent();
    game.tap(row->worldBox().center() + Vec2{138, 0});
    ASSERT_EQ(cid.ask("awaitPicture " + std::string(kInvitation)), "1");
    ASSERT_EQ(cid.ask("tapPicture " + std::string(kInvitation)), "ok");
    cid.screenshot("team-invitation-prompt");
    ASSERT_EQ(cid.ask("tapPicture " + std::string(kEnter)), "ok");
    ASSERT_TRUE(game.awaitText("Cid"));
    game.tapPicture("9901001");  // the invite panel's close button
    game.screenshot("team-room-four");
    bea.screenshot("team-room-four-member");

    startTheFight({&bea, &cid, &dan});
    ASSERT_EQ(mates().size(), 3u);
    for (Peer* peer : {&bea, &cid, &dan}) peer->send("win 300");
    EXPECT_TRUE(winHere("team-fight-four"));
    for (Peer* peer : {&bea, &cid, &dan}) EXPECT_EQ(peer->answer(180s), "won") << peer->name();
    const std::string killed = "killed=" + std::to_string(runningBattle()->waves().killed());
    for (Peer* peer : {&bea, &cid, &dan}) EXPECT_NE(peer->ask("fight").find(killed), std::string::npos);
    ASSERT_TRUE(game.await([] { return !CurPveInstInfo::getInstance()->awards.empty(); }));
    game.wait(6);
    game.screenshot("team-result");
}

TEST_F(TeamPlayers, OneWhoLeavesMidFightGoesFromTheOthersWhoFinish) {
    Peer bea(game, "Bea"), cid(game, "Cid", 2);
    gather({&bea, &cid});
    startTheFight({&bea, &cid});
    ASSERT_EQ(mates().size(), 2u);
    ASSERT_EQ(cid.ask("exit"), "ok");
    ASSERT_TRUE(game.await([this] { return mates().size() == 1; })) << "Cid's figure has gone";
    EXPECT_EQ(cid.ask("awaitScene city"), "1");
    bea.send("win 300");
    EXPECT_TRUE(winHere());
    EXPECT_EQ(bea.answer(180s), "won");
}

}  // namespace
}  // namespace oblin::test
