// Players who team up: the test's own client and further real clients, each in a process of its own, on one sandbox.
#include <csignal>
#include <filesystem>

#include "core/notify/Observing.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "sandbox/Json.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/team/PVEUILayer.h"
#include "screens/team/PVE_Touch_Image.h"
#include "support/BadLine.h"
#include "support/FightBot.h"
#include "support/PlayersTest.h"
#include "support/TeamSteps.h"
#include "ui/layout/Buttons.h"
#include "world/battle/FightingGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/Sync.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin::test {
namespace {

// When the team is well into its first wave.
constexpr int kPictureFrame = 150;
// A slow line both ways, as a crowded mobile network has.
constexpr auto kSlowLine = std::chrono::milliseconds(150);
// The failure screen's revive button.
constexpr std::string_view kRevive = "9805052";

class TeamPlayers : public PlayersTest<> {
protected:
    // The test's own hero opens a room of the pits; each peer comes into the city and sees it.
    void gather(std::vector<Peer*> peers) {
        game.startInCity();
        for (Peer* peer : peers) ASSERT_TRUE(peer->enterCity()) << peer->name();
        openRoomOfThePits();
        for (Peer* peer : peers) {
            ASSERT_TRUE(joinRoom(*peer));
            ASSERT_TRUE(game.awaitText(peer->name())) << peer->name() << " joined";
        }
    }
    void openRoomOfThePits() {
        game.find<MainGameUILayer>()->StartUP_PVEUi();
        game.settle();
        game.tap(lobbySlot(*game.find<PVE_Touch_Image>(), 0));
        makeRoom(game);
    }
    void startTheFight(std::vector<Peer*> peers) {
        game.tapPicture(team::kStartFight);
        ASSERT_TRUE(game.awaitScene(SceneType::MultiPlayerInstance));
        for (Peer* peer : peers) ASSERT_TRUE(peer->awaitScene("fight")) << peer->name();
    }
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
    // The test's own hero falls, and is offered a revive.
    void fall() {
        std::optional<InstFailedMsg> loss;
        Subscriptions lost;
        lost.observe(kFightLost, [&loss](const InstFailedMsg* failure) {
            if (failure) loss = *failure;
        });
        Player& hero = *entities().getMe();
        hero.updateHSP(-hero.getEntityInfo().life, 0);
        ASSERT_TRUE(pacedUntil([&loss] { return loss.has_value(); }));
        EXPECT_FALSE(loss->noRevive);
    }
    // The records of a hero's own with this code that the server was sent.
    std::size_t recordsOf(int uid, SyncCode code) {
        std::size_t count = 0;
        for (const sandbox::Request& request : game.sandbox->requests(kSyncCommand)) {
            const auto record = sandbox::Json::parse(request.body);
            if (record.value("ID", 0) != uid) continue;
            for (const auto& entry : record.value("S", sandbox::Json::array()))
                count += entry.value("SK", 0) == static_cast<int>(code);
        }
        return count;
    }
    static constexpr int kSyncCommand = 2217;
};

TEST_F(TeamPlayers, TwoPlayersFormARoomByTouchFightTogetherWinAndComeBackToTheLobby) {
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

    leaveResultScreen(game);
    ASSERT_TRUE(game.await([this] { return game.find<PVEUILayer>() != nullptr; })) << "back in the city, in the lobby";
    game.tap(lobbySlot(*game.find<PVE_Touch_Image>(), 0));
    EXPECT_EQ(game.find<PVEUILayer>()->shownFightsLeft(), "2") << "one fight of the pits fewer";
}

TEST_F(TeamPlayers, FourPlayersOneInvitedFightTogetherAndSeeTheSameMonstersFall) {
    Peer bea(game, "Bea"), cid(game, "Cid", 2), dan(game, "Dan", 0);
    gather({&bea, &dan});
    ASSERT_TRUE(cid.enterCity());

    // Cid is invited from the panel, and comes in through his blinking button and the prompt.
    game.tapPicture(team::kInvite);
    ASSERT_TRUE(game.awaitText("Cid"));
    game.wait(1.1);
    game.screenshot("team-invite-friends");
    const engine::Node* row = game.findText("Cid")->parent();
    game.tap(inviteButtonOf(*row));
    ASSERT_TRUE(cid.awaitPicture(team::kInvitation));
    ASSERT_TRUE(cid.tapPicture(team::kInvitation));
    cid.screenshot("team-invitation-prompt");
    ASSERT_TRUE(cid.tapPicture(team::kEnterRoom));
    ASSERT_TRUE(game.awaitText("Cid"));
    game.tapPicture("9901001");  // the invite panel's close button
    game.screenshot("team-room-four");
    bea.screenshot("team-room-four-member");

    startTheFight({&bea, &cid, &dan});
    ASSERT_EQ(mates().size(), 3u);
    for (const auto& [peer, said] :
         together({&bea, &cid, &dan}, "win 300", [this] { EXPECT_TRUE(winHere("team-fight-four")); })) {
        EXPECT_EQ(said, "won") << peer->name();
    }
    const std::string killed = "killed=" + std::to_string(runningBattle()->waves().killed());
    for (Peer* peer : {&bea, &cid, &dan}) EXPECT_NE(peer->ask("fight").find(killed), std::string::npos);
    ASSERT_TRUE(game.await([] { return !CurPveInstInfo::getInstance()->awards.empty(); }));
    game.wait(6);
    game.screenshot("team-result");
}

// The line of a figure's name plate, where it shows.
Rect plateOf(const Player& figure) {
    const PlayerNameInfoWidget* plate = figure.getNameInfo();
    return plate && !plate->children().empty() ? plate->children().front()->worldBox() : Rect{};
}

TEST_F(TeamPlayers, ThreeStandApartWhereTheirOwnClientsPutThem) {
    Peer bea(game, "Bea"), cid(game, "Cid", 2);
    gather({&bea, &cid});
    startTheFight({&bea, &cid});
    ASSERT_EQ(mates().size(), 2u);

    std::vector<Rect> plates{plateOf(*entities().getMe())};
    for (const auto& figure : mates()) {
        Peer& own = figure->getID() == bea.uid() ? bea : cid;
        const auto shownHere = [&figure] {
            const Vec2 here = figure->position();
            return std::to_string(static_cast<int>(here.x)) + "," + std::to_string(static_cast<int>(here.y));
        };
        // His own client places him and tells the others, whose view follows once the move has come.
        EXPECT_TRUE(pacedUntil([&] { return own.ask("hero") == shownHere(); }, 10))
            << own.name() << " stands where his own client put him: " << own.ask("hero") << ", not " << shownHere();
        plates.push_back(plateOf(*figure));
    }
    for (std::size_t a = 0; a < plates.size(); ++a) {
        EXPECT_GT(plates[a].width, 0) << a;
        for (std::size_t b = a + 1; b < plates.size(); ++b)
            EXPECT_FALSE(plates[a].intersects(plates[b])) << "plates " << a << " and " << b << " overlap";
    }
    game.screenshot("team-fight-start");
}

// The test's own hero falls in the first wave. The others see him lie hidden, clear the wave and wait for him at its
// end, since one of them still stands; once he is revived they all go on together and win.
TEST_F(TeamPlayers, OneWhoFallsIsWaitedForUntilHeIsRevived) {
    Peer bea(game, "Bea"), cid(game, "Cid", 2);
    gather({&bea, &cid});
    startTheFight({&bea, &cid});
    ASSERT_TRUE(pacedUntil([] { return entities().count(EntityType::Monster) > 0; })) << "the first wave came";

    fall();
    const std::string me = std::to_string(player().uid);
    EXPECT_TRUE(pacedUntil([&bea, &me] { return bea.ask("mate " + me) == "hidden"; }, 10));

    bea.send("clear 1");
    cid.send("clear 1");
    ASSERT_TRUE(pacedUntil([] { return runningBattle()->waves().currentWave() >= 1; }, 120));
    EXPECT_EQ(bea.answer(120s), "cleared");
    EXPECT_EQ(cid.answer(120s), "cleared");
    ASSERT_TRUE(pacedUntil([this] { return game.findPicture(kRevive) != nullptr; }, 10));
    pacedUntil([] { return false; }, 2);
    for (Peer* peer : {&bea, &cid}) {
        EXPECT_NE(peer->ask("fight").find("wave=1 state=2"), std::string::npos)
            << peer->name() << " waits for the fallen: " << peer->ask("fight");
    }
    EXPECT_EQ(recordsOf(player().uid, SyncCode::LieDownAndHide), 1u) << "one death, one record";

    game.tapPicture(kRevive);
    ASSERT_TRUE(pacedUntil([] { return !entities().getMe()->isDead(); }, 10));
    ASSERT_TRUE(pacedUntil([&bea, &me] { return bea.ask("mate " + me) == "shown"; }, 10));
    EXPECT_EQ(recordsOf(player().uid, SyncCode::GetUpAndShow), 1u);
    for (const auto& [peer, said] : together({&bea, &cid}, "win 300", [this] { EXPECT_TRUE(winHere()); })) {
        EXPECT_EQ(said, "won") << peer->name();
    }
}

TEST_F(TeamPlayers, OneLeftStandingGoesOnWithoutTheFallen) {
    Peer bea(game, "Bea");
    gather({&bea});
    startTheFight({&bea});
    ASSERT_TRUE(pacedUntil([] { return entities().count(EntityType::Monster) > 0; })) << "the first wave came";
    fall();

    bea.send("clear 1");
    ASSERT_TRUE(pacedUntil([] { return runningBattle()->waves().currentWave() >= 1; }, 120));
    EXPECT_EQ(bea.answer(120s), "cleared");
    EXPECT_TRUE(pacedUntil([&bea] { return bea.ask("fight").find("wave=1 state=1") != std::string::npos; }, 20))
        << "the second wave came to Bea: " << bea.ask("fight");
}

TEST_F(TeamPlayers, OneWhoLeavesMidFightGoesFromTheOthersWhoFinish) {
    Peer bea(game, "Bea"), cid(game, "Cid", 2);
    gather({&bea, &cid});
    startTheFight({&bea, &cid});
    ASSERT_EQ(mates().size(), 2u);
    ASSERT_EQ(cid.ask("exit"), "ok");
    ASSERT_TRUE(game.await([this] { return mates().size() == 1; })) << "Cid's figure has gone";
    EXPECT_TRUE(cid.awaitScene("city"));
    bea.send("win 300");
    EXPECT_TRUE(winHere());
    EXPECT_EQ(bea.answer(180s), "won");
}

// Bea's line is slow both ways and drops once in the second wave: she is offered a new login, which takes her back to
// the server list, while the two others win without her.
TEST_F(TeamPlayers, OneWhoseSlowLineDropsIsOfferedANewLoginWhileTheOthersWin) {
    BadLine line(game.sandbox);
    line.delay(kSlowLine);
    Peer bea(game, line, "Bea"), cid(game, "Cid", 2);
    gather({&bea, &cid});
    startTheFight({&bea, &cid});
    ASSERT_EQ(line.gameConnections(), 1) << "Bea plays through the bad line";

    // The first wave falls to all three, and Bea's client sees it fall as the others do.
    bea.send("clear 1");
    cid.send("clear 1");
    FightBot bot(game);
    bot.stepFrame = [this] { pacedStep(game); };
    ASSERT_TRUE(bot.playUntil([] { return runningBattle()->waves().currentWave() >= 1; }, 120));
    EXPECT_EQ(bea.answer(120s), "cleared");
    EXPECT_EQ(cid.answer(120s), "cleared");
    const std::string killed = "killed=" + std::to_string(runningBattle()->waves().killed());
    EXPECT_TRUE(pacedUntil([&] { return bea.ask("fight").find(killed) != std::string::npos; }, 10))
        << "the same deaths on Bea's screen: " << bea.ask("fight");

    line.cut();
    EXPECT_EQ(bea.ask("await " + text("TIP_CONNECTION_LOST")), "1");
    bea.screenshot("team-fight-line-lost");
    const std::string beasFigure = "mate " + std::to_string(bea.uid());
    EXPECT_TRUE(pacedUntil([&] { return mates().size() == 1 && cid.ask(beasFigure) == "none"; }, 20))
        << "Bea's figure has gone from the others' fight";
    for (const auto& [peer, said] : together({&cid}, "win 300", [this] { EXPECT_TRUE(winHere()); })) {
        EXPECT_EQ(said, "won") << peer->name();
    }
    ASSERT_TRUE(bea.tapPicture(kOkCaption));
    EXPECT_EQ(bea.ask("awaitScene login"), "1") << "the new login ends on the server list";
    EXPECT_EQ(line.gameConnections(), 2) << "through the line again";
}

// A peer's program leaves without tidying its storage, or is killed: its folders go with the test's Peer either way.
TEST_F(TeamPlayers, APeersFoldersGoWithItHoweverItsProgramEnds) {
    namespace fs = std::filesystem;
    struct Ending {
        std::string name;
        std::function<void(Peer&)> end;
    };
    const Ending endings[] = {{"Bea", [](Peer& peer) { peer.send("quit"); }},
                              {"Cid", [](Peer& peer) { kill(peer.pid(), SIGKILL); }}};
    for (const Ending& ending : endings) {
        std::string scratch;
        {
            Peer peer(game, ending.name);
            scratch = peer.scratchFolder();
            ASSERT_TRUE(peer.enterCity()) << ending.name;
            bool storageThere = false;
            for (const auto& entry : fs::directory_iterator(scratch))
                storageThere |= entry.path().filename().string().starts_with("oblin-test-");
            EXPECT_TRUE(storageThere) << ending.name << ": the peer's storage is made under its scratch folder";
            ending.end(peer);
        }
        EXPECT_FALSE(fs::exists(scratch)) << ending.name;
    }
}

}  // namespace
}  // namespace oblin::test
