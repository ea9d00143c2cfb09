// Duels between real clients: the test's own and another in a process of its own, matched by touch in the lobby on
// one sandbox, fought to the end, given up, left in the middle or never arrived at.
#include <iterator>
#include <sstream>

#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/battle/PvpFightingUILayer.h"
#include "screens/pvp/PVPUILayer.h"
#include "support/BadLine.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "support/Peer.h"
#include "support/TeamSteps.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using Tag = PVPUILayer::Tag;

// The duels open with the activity panel.
constexpr int kDuelLevel = 6;
// Half past noon, when the arena is open.
constexpr std::int64_t kDuelHours = 20000LL * 86400 + 12 * 3600 + 1800;

void duelist(Sandbox::Hero& hero) {
    hero.level = kDuelLevel;
}

class PvpPlayers : public GameTest {
protected:
    // Both open the lobby and press start; the test's hero queued first, so he stands on the left. A peer that stalls
    // stops stepping as soon as he is matched, for `stall` seconds.
    void meet(Peer& peer, int stall = 0) {
        game.sandbox->setClock(kDuelHours);
        game.startInCity([](Sandbox::Hero& hero) { hero.level = kDuelLevel; });
        ASSERT_TRUE(peer.enterCity());
        ASSERT_TRUE(enterDuels(game));
        ASSERT_EQ(peer.ask("duels"), "ok");
        ASSERT_TRUE(game.awaitText(text("PLAYER_LOVEL") + std::to_string(kDuelLevel)));
        pressStart();
        ASSERT_TRUE(peer.tapButton(static_cast<int>(Tag::Start)));
        if (stall > 0) peer.send("stall " + std::to_string(stall));
        ASSERT_TRUE(game.awaitText(peer.name())) << "the opponent is shown";
        ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpFight));
        if (stall == 0) {
            ASSERT_EQ(peer.ask("awaitScene arena"), "1");
        }
    }
    void pressStart() {
        Button* start = game.findTag<Button>(Tag::Start);
        ASSERT_TRUE(start);
        game.tap(&start->item());
    }
    PVPAwardUILayer* panel() { return game.find<PVPAwardUILayer>(); }
    static Player* opponent() {
        const auto found = entities().getEntitysFromType<Player>(EntityType::PvpEnemy);
        return found.empty() ? nullptr : found.front().get();
    }
    static std::vector<int> livesOf(Peer& peer) {
        std::istringstream line(peer.ask("lives"));
        return {std::istream_iterator<int>(line), std::istream_iterator<int>()};
    }
    int wins() { return game.sandbox->hero(Game::kHeroName).duels.won; }
};

TEST_F(PvpPlayers, TwoHeroesMatchedByTouchFightToTheEndAndComeBackToTheirLobbies) {
    Peer bea(game, "Bea", 0, duelist);
    meet(bea);
    ASSERT_TRUE(opponent());
    EXPECT_EQ(opponent()->getID(), bea.uid());
    EXPECT_TRUE(opponent()->isFlipped()) << "she stands on the right";

    // Both heroes come with the life that their fight values give them, and each screen shows both alike.
    const std::vector<int> atStart = duelLives();
    ASSERT_EQ(atStart.size(), 2u);
    EXPECT_GT(atStart[0], 0);
    EXPECT_EQ(livesOf(bea), (std::vector{atStart[1], atStart[0]}));

    bea.send("duel 90");
    FightBot bot(game);
    bot.stepFrame = [this] { pacedStep(game); };
    bool shot = false;
    ASSERT_TRUE(bot.playUntil(
        [&] {
            const Player* rival = opponent();
            if (!shot && rival && rival->getEntityInfo().life < rival->getEntityInfo().maxLife) {
                game.screenshot("pvp-fight");
                shot = true;
            }
            return panel() != nullptr;
        },
        90));
    EXPECT_EQ(bea.answer(), "panel");
    const bool won = game.shows(text("WIN"));
    EXPECT_NE(won, bea.shows(text("WIN"))) << "one wins, the other loses";
    EXPECT_EQ(bea.shows(text("LOSE")), won);
    EXPECT_TRUE(game.shows(won ? "+20" : "+5"));
    game.screenshot(won ? "pvp-award-won" : "pvp-award-lost");
    // The winner's screen has the loser no more; the loser's has him fallen and the winner as the winner's has him,
    // once the last blows on their way have landed. Blows that cross on the line can fell both: each screen then saw
    // the other fall first, both clients claimed the win, and the server gave it to the first claim. The winner then
    // lies fallen too, on both screens alike.
    game.wait(1);
    bea.ask("wait 1");
    const std::vector<int> mine = duelLives();
    const std::vector<int> hers = livesOf(bea);
    const std::vector<int>& winners = won ? mine : hers;
    const std::vector<int>& losers = won ? hers : mine;
    ASSERT_EQ(winners.size(), 1u);
    ASSERT_EQ(losers.size(), 2u);
    EXPECT_EQ(losers[0], 0);
    EXPECT_GE(winners[0], 0);
    EXPECT_EQ(losers[1], winners[0]) << "the winner's life is the same on both screens";
    closeAwardPanel(game);
    bea.closeAwardPanel();
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
    EXPECT_EQ(bea.ask("awaitScene duels"), "1");
    EXPECT_EQ(wins(), won ? 1 : 0);
    EXPECT_EQ(game.sandbox->hero("Bea").duels.won, won ? 0 : 1);
    EXPECT_TRUE(game.awaitText(text("VICTORY_COUNT")));
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).honour, won ? 20 : 5);
    EXPECT_TRUE(game.awaitText(won ? "20" : "5"));
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).duels.fought, 1);
}

// Blows have been traded when he leaves through the exit dialog: he loses with nothing and is back in his lobby with
// a fight fewer, while she wins, sees his figure leave her map and closes her panel into her lobby with the victory
// and the honour.
TEST_F(PvpPlayers, OneWhoLeavesMidFightLosesWithNothingAndTheOtherWinsTheFight) {
    Peer bea(game, "Bea", 0, duelist);
    meet(bea);
    const std::vector<int> atStart = duelLives();
    ASSERT_EQ(atStart.size(), 2u);
    bea.send("duel 60");
    FightBot bot(game);
    bot.stepFrame = [this] { pacedStep(game); };
    // He leaves at the first blow that lands, either way: on a busy machine one client may be starved of frames, and a
    // fight that waited for both to be struck could end with the other one's death before he gave up.
    const auto struck = [&] {
        const std::vector<int> now = duelLives();
        return now.size() == 2 && (now[0] < atStart[0] || now[1] < atStart[1]);
    };
    ASSERT_TRUE(bot.playUntil([&] { return struck() || panel(); }, 60));
    ASSERT_FALSE(panel()) << "the fight ended before he could leave it";

    game.tap(&game.findTag<Button>(FightingUILayer::Tag::Exit)->item());
    ASSERT_TRUE(game.findTag<Button>(DialogWidget::kConfirmTag));
    game.tap(&game.findTag<Button>(DialogWidget::kConfirmTag)->item());
    ASSERT_TRUE(game.awaitText(text("LOSE")));
    EXPECT_TRUE(game.shows("+0"));
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby)) << "he goes back as he asked";
    ASSERT_TRUE(game.await([this] { return game.find<PVPUILayer>()->rules().state() == PvpLobby::State::Idle; }));
    EXPECT_EQ(game.find<PVPUILayer>()->rules().fightsLeft(), 4);

    EXPECT_EQ(bea.answer(), "panel");
    EXPECT_TRUE(bea.shows(text("WIN")));
    EXPECT_TRUE(bea.shows("+20"));
    EXPECT_EQ(livesOf(bea).size(), 1u) << "his figure has left her map";
    bea.closeAwardPanel();
    ASSERT_EQ(bea.ask("awaitScene duels"), "1");
    EXPECT_EQ(bea.ask("await 20"), "1") << "her honour";

    const Sandbox::Hero leaver = game.sandbox->hero(Game::kHeroName);
    const Sandbox::Hero winner = game.sandbox->hero("Bea");
    EXPECT_EQ(std::tuple(leaver.duels.won, leaver.duels.fought, leaver.honour), std::tuple(0, 1, 0));
    EXPECT_EQ(std::tuple(winner.duels.won, winner.duels.fought, winner.honour), std::tuple(1, 1, 20));
}

TEST_F(PvpPlayers, OneWhoGivesUpLosesAndLeavesTheOthersMap) {
    Peer bea(game, "Bea", 2, duelist);
    meet(bea);
    game.wait(1);
    game.tap(&game.findTag<Button>(FightingUILayer::Tag::Exit)->item());
    game.tap(&game.findTag<Button>(DialogWidget::kConfirmTag)->item());
    ASSERT_TRUE(game.awaitText(text("LOSE")));
    EXPECT_TRUE(bea.awaitText(text("WIN")));
    EXPECT_EQ(bea.ask("lives").find(' '), std::string::npos) << "his figure has left her map";
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby)) << "he goes back as he asked";
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).honour, 0) << "nothing for giving up";
    EXPECT_EQ(game.sandbox->hero("Bea").duels.won, 1);
}

TEST_F(PvpPlayers, OneWhoLeavesInTheMiddleLosesByIt) {
    auto bea = std::make_unique<Peer>(game, "Bea", 1, duelist);
    meet(*bea);
    game.wait(1);
    bea.reset();  // his client is gone, and with it his line
    ASSERT_TRUE(game.awaitText(text("WIN")));
    EXPECT_FALSE(opponent());
    EXPECT_EQ(game.sandbox->hero("Bea").honour, 0);
}

TEST_F(PvpPlayers, AnOpponentWhoNeverArrivesIsAwaitedTenSecondsAndLosesByHisAbsence) {
    Peer bea(game, "Bea", 1, duelist);
    meet(bea, 20);
    PvpFightingUILayer* hud = game.find<PvpFightingUILayer>();
    ASSERT_TRUE(hud);
    game.wait(10.5);
    EXPECT_TRUE(hud->isWaitingOver());
    EXPECT_TRUE(game.findTag<Button>(FightingUILayer::Tag::Attack)->isEnable());
    game.sandbox->advanceClock(31s);
    EXPECT_TRUE(game.awaitText(text("WIN")));
    bea.answer();
}

TEST_F(PvpPlayers, BothLoseWhenTheTimeRunsOut) {
    Peer bea(game, "Bea", 1, duelist);
    meet(bea);
    game.wait(2);
    game.sandbox->advanceClock(131s);
    EXPECT_TRUE(game.awaitText(text("LOSE")));
    EXPECT_TRUE(bea.awaitText(text("LOSE")));
    EXPECT_EQ(game.sandbox->hero("Bea").honour, 5);
}

// Bea plays over a line slow both ways. The duel is fought to its verdict on both screens; in the next, her line
// drops: she is offered a new login, and he wins by her absence.
TEST_F(PvpPlayers, OverASlowLineADuelIsFoughtToItsVerdictAndOneWhoseLineDropsIsOfferedANewLogin) {
    BadLine line(game.sandbox);
    line.delay(150ms);
    Peer bea(game, line, "Bea", 0, duelist);
    meet(bea);
    ASSERT_EQ(line.gameConnections(), 1) << "Bea plays through the bad line";
    bea.send("duel 90");
    FightBot bot(game);
    bot.stepFrame = [this] { pacedStep(game); };
    ASSERT_TRUE(bot.playUntil([this] { return panel() != nullptr; }, 90));
    EXPECT_EQ(bea.answer(), "panel");
    // Their last blows may cross on the slow line, each landing first on its own striker's screen; the server takes
    // the first word of a win, and each screen shows its own hero as the verdict has him.
    const bool won = game.shows(text("WIN"));
    EXPECT_NE(won, bea.shows(text("WIN"))) << "one wins, the other loses";
    EXPECT_EQ(bea.shows(text("LOSE")), won);
    const int mine = duelLives().front();
    const int hers = livesOf(bea).front();
    EXPECT_TRUE(won ? mine > 0 : mine == 0) << mine;
    EXPECT_TRUE(won ? hers == 0 : hers > 0) << hers;
    closeAwardPanel(game);
    bea.closeAwardPanel();
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
    ASSERT_EQ(bea.ask("awaitScene duels"), "1");

    pressStart();
    ASSERT_TRUE(bea.tapButton(static_cast<int>(Tag::Start)));
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpFight));
    ASSERT_EQ(bea.ask("awaitScene arena"), "1");
    bea.send("duel 2");
    EXPECT_FALSE(bot.playUntil([this] { return panel() != nullptr; }, 2));
    EXPECT_EQ(bea.answer(), "none") << "no end yet";
    line.cut();
    EXPECT_EQ(bea.ask("await " + text("TIP_CONNECTION_LOST")), "1");
    bea.screenshot("pvp-line-lost");
    EXPECT_TRUE(game.awaitText(text("WIN")));
    EXPECT_FALSE(opponent()) << "her figure has left his map";
    ASSERT_TRUE(bea.tapPicture(kOkCaption));
    EXPECT_EQ(bea.ask("awaitScene login"), "1") << "the new login ends on the server list";
    closeAwardPanel(game);
    EXPECT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).duels.fought, 2);
}

}  // namespace
}  // namespace oblin::test
