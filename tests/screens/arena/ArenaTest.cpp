// The offline arena by touch against the sandbox: the lobby, challenges won, lost and refused, purchases, the lucky
// ranks and the tournament ranking over the lobby.
#include <fmt/core.h>

#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "model/arena/ArenaOffline.h"
#include "model/chat/Marquee.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/arena/ArenaEnemyWidgetLayer.h"
#include "screens/arena/ArenaInfoWidgetLayer.h"
#include "screens/arena/ArenaNoticeWidgetLayer.h"
#include "screens/arena/ArenaOfflineLayer.h"
#include "screens/arena/ArenaOfflineLuckyInfo.h"
#include "screens/arena/LuckyListBoxWidget.h"
#include "screens/arena/ZXVsLXFightUILayer.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/login/ServiceSelectUILayer.h"
#include "screens/ranking/RankingListUILayer.h"
#include "support/FightBot.h"
#include "support/Game.h"
#include "support/LoginSteps.h"
#include "support/Peer.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/WaittingLayer.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "world/battle/ZXVsLXFightLayer.h"
#include "world/entity/Monster.h"

namespace oblin::test {
namespace {

using Tag = ArenaOfflineLayer::Tag;

// A new hero comes onto the ladder below its twelve stored rivals; the nearest five stand above him.
constexpr int kNewcomersRank = 13;
constexpr int kFirstShownRival = 9108;  // Ysolde, rank 8
constexpr int kWeakestRival = 9112;     // Tam, rank 12, level 2

class Arena : public GameTest {
protected:
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity(prepare);
        enterLobby();
    }
    // As the ways into the arena go: the hero's fight values first.
    void enterLobby() {
        network().postUpdateRoleFightInfo(2);
        scenes().showScene(SceneType::OfflineArenaLobby);
        ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaLobby));
        game.settle();
        ASSERT_TRUE(lobby());
    }
    ArenaOfflineLayer* lobby() { return game.find<ArenaOfflineLayer>(); }
    std::string label(Tag tag) {
        auto* found = lobby()->childByTag<engine::Label>(tag);
        return found ? found->text() : "<none>";
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    int cardOf(int rivalId) {
        for (int index = 0; index < lobby()->rivals().cardCount(); ++index) {
            if (lobby()->rivals().card(index)->rivalId == rivalId) return index;
        }
        return -1;
    }
    engine::Node* head(int card) {
        return lobby()->rivals().childByTag<engine::Node>(ArenaEnemyWidgetLayer::GetEnemyBtnTag(card));
    }
    void tapHead(int rivalId) {
        const int card = cardOf(rivalId);
        ASSERT_GE(card, 0) << rivalId;
        ASSERT_TRUE(head(card));
        game.tap(&dynamic_cast<Button*>(head(card))->item());
        game.settle();
    }
    void press(engine::Node* parent, engine::Tag tag) {
        auto* found = parent->childByTag<Button>(tag);
        ASSERT_TRUE(found) << tag.value;
        game.tap(&found->item());
        game.settle();
    }
    // Taps the rival's head and the question's OK, and waits for the fight.
    void challenge(int rivalId) {
        tapHead(rivalId);
        game.tapPicture(kOkCaption);
        ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaFight));
        game.settle();
        ASSERT_TRUE(fight());
    }
    ZXVsLXFightLayer* fight() { return game.find<ZXVsLXFightLayer>(); }
    // Two touches two seconds apart, and back in the lobby.
    void leaveAwardPanel() {
        ASSERT_TRUE(game.await([&] { return game.find<PVPAwardUILayer>() != nullptr; }));
        game.tap({400, 240});
        game.wait(2.2);
        game.tap({400, 240});
        ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaLobby));
        game.settle();
        ASSERT_TRUE(lobby());
    }
};

TEST_F(Arena, TheLobbyShowsThePlayerHisLogFiveRivalsHisRankAndWhatHeMayStillDo) {
    open([](Sandbox::Hero& hero) {
        hero.arena.rank = kNewcomersRank;
        for (int duel = 1; duel <= 4; ++duel) {
            hero.arena.log.push_back({.id = duel,
                                      .at = 3600 * duel,
                                      .challenged = duel % 2 == 0,
                                      .rival = 9100 + duel,
                                      .rivalName = "Rival " + std::to_string(duel),
                                      .won = duel != 2,
                                      .rank = duel == 1 ? 12 : 0});
        }
    });
    EXPECT_EQ(label(Tag::Rank), std::to_string(kNewcomersRank));
    EXPECT_EQ(label(Tag::ChallengesLeft), "5");
    EXPECT_EQ(label(Tag::Award),
              text("ARENA_OFFLINE_AWARD_CIONS") + "\t2350" + text("ARENA_OFFLINE_AWARD_PRESTIGE") + "34");
    EXPECT_TRUE(game.shows(Game::kHeroName));
    EXPECT_TRUE(game.findPicture("901504"));  // a warrior's portrait

    // The texts keep their blanks as non-breaking ones.
    const auto line = [&](int row) {
        std::string shown = lobby()->notices().lineOf(row);
        for (std::size_t at; (at = shown.find("\u00A0")) != std::string::npos;) shown.replace(at, 2, " ");
        return shown;
    };
    EXPECT_EQ(line(0), "01:00 you challenged Rival 1, you won, up to 12");
    EXPECT_EQ(line(1), "02:00 Rival 2 challenged you, you lost, rank kept");
    EXPECT_EQ(line(2), "03:00 you challenged Rival 3, you won, rank kept");

    ASSERT_EQ(lobby()->rivals().cardCount(), 5);
    for (int card = 0; card < 5; ++card) {
        EXPECT_EQ(lobby()->rivals().card(card)->rivalRank, 8 + card);
        EXPECT_TRUE(head(card));
    }
    EXPECT_TRUE(game.shows("Ysolde"));
    EXPECT_TRUE(game.shows("Pip Barrowman"));
    // The server's news runs clear of the rivals' names and the log.
    Marquee::g_arrTexts = {"Ysolde has held rank 8 for three days!"};
    post(kMarqueeQueued);
    game.wait(4);
    game.screenshot("arena-lobby");
}

TEST_F(Arena, LongNamesFitTheirCardsWholeAndARivalOfNoClassHasNoHead) {
    game.startInCity();
    std::string rivals;
    const char* names[] = {"Seraphine of the Seven Winds", "Brother Ulric the Patient",
                           "Grimwald Stormcaller the Third", "Ysolde", "<b>Hex</b>\\tof Dusk"};
    for (int card = 0; card < 5; ++card) {
        rivals += fmt::format(R"({}{{"ID":{},"NT":"{}","LT":9,"RT":{},"FV":12345,"O":{},"LUCKY":0}})",
                              card == 0 ? "" : ",", 9001 + card, names[card], card + 1, card == 3 ? 3 : card % 3);
    }
    game.sandbox->answerNext(2600, fmt::format(R"({{"RES":0,"AWARD":{{"CR":6,"A":[]}},"FR":[],"CL":[{}],"CC":5,)"
                                               R"("AC":10}})",
                                               rivals));
    ASSERT_NO_FATAL_FAILURE(enterLobby());
    ASSERT_EQ(lobby()->rivals().cardCount(), 5);
    EXPECT_FALSE(head(3)) << "a class outside the three has no head to tap";
    for (const int card : {0, 1, 2, 4}) EXPECT_TRUE(head(card));
    // Whole, over at most two lines, between the fight value and the top of the panel.
    for (int card = 0; card < 5; ++card) {
        const auto* name = lobby()->rivals().childByTag<engine::Label>(ArenaEnemyWidgetLayer::GetEnemyNameTag(card));
        EXPECT_LE(name->width() * name->scaleX(), 98.5f) << names[card];
        EXPECT_LE(name->height() * name->scaleY(), 28.5f) << names[card];
        EXPECT_GE(name->scaleX(), 0.6f) << names[card];
        if (card != 4) {
            EXPECT_EQ(name->text(), names[card]);
        }
    }
    EXPECT_EQ(lobby()->rivals().childByTag<engine::Label>(ArenaEnemyWidgetLayer::GetEnemyNameTag(3))->scaleX(), 1)
        << "a short name keeps its size";
    EXPECT_TRUE(game.shows("<b>Hex</b> of Dusk")) << "a name shows as typed, its control characters as blanks";
    EXPECT_EQ(label(Tag::Award),
              text("ARENA_OFFLINE_AWARD_CIONS") + "\t0" + text("ARENA_OFFLINE_AWARD_PRESTIGE") + "0");
    game.screenshot("arena-long-names");
}

TEST_F(Arena, AWonChallengeTakesTheRivalsRankAndLogsItForBoth) {
    open([](Sandbox::Hero& hero) { hero.level = 12; });
    ASSERT_NO_FATAL_FAILURE(challenge(kFirstShownRival));
    EXPECT_EQ(player().currentMapId, kArenaFightMapId);
    EXPECT_EQ(hero().arena.challengesLeft, 4);
    // The server's news scrolls by over the field, clear of both fighters' bars and names.
    Marquee::g_arrTexts = {"Ysolde has held rank 8 for three days!"};
    post(kMarqueeQueued);
    game.wait(4);
    game.screenshot("arena-fight");
    ASSERT_TRUE(FightBot{game}.playUntil([&] { return fight()->hasEnded(); }));
    EXPECT_TRUE(fight()->rival()->isDead());
    ASSERT_TRUE(game.await([&] { return game.find<PVPAwardUILayer>() != nullptr; }));
    EXPECT_TRUE(game.shows(text("WIN")));
    EXPECT_TRUE(game.shows("+300"));
    game.screenshot("arena-award-won");
    ASSERT_NO_FATAL_FAILURE(leaveAwardPanel());

    EXPECT_EQ(label(Tag::Rank), "8");
    EXPECT_EQ(label(Tag::ChallengesLeft), "4");
    EXPECT_NE(lobby()->notices().lineOf(0).find("Ysolde"), std::string::npos);
    EXPECT_NE(lobby()->notices().lineOf(0).find(text("ARENA_OFFLINE_NOTICE_UP") + "8"), std::string::npos);
    EXPECT_EQ(hero().arena.rank, 8);
    EXPECT_EQ(hero().coin, Sandbox::Hero{}.coin + 300);
    EXPECT_EQ(player().currentMapId, player().previousMapId);
}

// Two players on one ladder, each in a client of his own: the one who beats the other takes her rank, and her
// lobby, entered again, has her lower and the duel in her log.
TEST_F(Arena, APlayerWhoBeatsAnotherTakesHerRankAndHerOwnLobbySaysSo) {
    Peer bea(game, "Bea", 1);
    ASSERT_TRUE(bea.enterCity());
    ASSERT_EQ(bea.ask("arena"), "ok");
    open([](Sandbox::Hero& hero) { hero.level = 12; });
    EXPECT_EQ(label(Tag::Rank), std::to_string(kNewcomersRank + 1)) << "he comes onto the ladder after her";
    ASSERT_NO_FATAL_FAILURE(challenge(bea.uid()));
    EXPECT_EQ(fight()->rival()->getEntityInfo().name, "Bea");
    ASSERT_TRUE(FightBot{game}.playUntil([&] { return fight()->hasEnded(); }));
    ASSERT_TRUE(fight()->rival()->isDead());
    ASSERT_NO_FATAL_FAILURE(leaveAwardPanel());
    EXPECT_EQ(label(Tag::Rank), std::to_string(kNewcomersRank));
    EXPECT_EQ(game.sandbox->hero("Bea").arena.rank, kNewcomersRank + 1);

    ASSERT_EQ(bea.ask("arena"), "ok");
    EXPECT_TRUE(bea.shows(std::string(Game::kHeroName) + text("ARENA_OFFLINE_NOTICE_FIGHT") +
                          text("ARENA_OFFLINE_NOTICE_YOU")));
    EXPECT_TRUE(bea.shows(text("ARENA_OFFLINE_NOTICE_FAIL") + text("ARENA_OFFLINE_NOTICE_DOWN") +
                          std::to_string(kNewcomersRank + 1)));
    bea.screenshot("arena-lobby-beaten");
}

TEST_F(Arena, AFightIsLostByDeathOrByTimeAndCanBeLeftEarly) {
    // Too weak for the rival: he falls.
    open([](Sandbox::Hero& hero) { hero.level = 1; });
    ASSERT_NO_FATAL_FAILURE(challenge(kFirstShownRival));
    ASSERT_TRUE(game.await([&] { return fight()->hasEnded(); }, Game::Where::current()) ||
                game.waitUntil([&] { return fight()->hasEnded(); }, 170));
    ASSERT_TRUE(game.await([&] { return game.find<PVPAwardUILayer>() != nullptr; }));
    EXPECT_TRUE(game.shows(text("LOSE")));
    game.screenshot("arena-award-lost");
    ASSERT_NO_FATAL_FAILURE(leaveAwardPanel());
    EXPECT_EQ(label(Tag::Rank), std::to_string(kNewcomersRank));

    // Too strong to be hurt, but he never strikes: the time runs out.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.level = 30; });
    network().postUpdateRoleFightInfo(2);
    game.settle();
    ASSERT_NO_FATAL_FAILURE(challenge(kWeakestRival));
    game.wait(ZXVsLXFightLayer::kTimeLimit / 100.0 + 6);
    EXPECT_TRUE(fight() == nullptr || fight()->hasEnded());
    ASSERT_NO_FATAL_FAILURE(leaveAwardPanel());

    // Leaving early reports nothing.
    ASSERT_NO_FATAL_FAILURE(challenge(kWeakestRival));
    const std::size_t reports = game.sandbox->requests(2606).size();
    game.tap({56, 370});
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaLobby));
    EXPECT_EQ(game.sandbox->requests(2606).size(), reports);
    EXPECT_EQ(hero().arena.challengesLeft, 2);
}

TEST_F(Arena, WithoutABodyForTheRivalOrAnAnswerToTheReportThePlayerFindsHisWayBack) {
    open([](Sandbox::Hero& hero) { hero.level = 12; });
    // A rival of no class: the fight cannot be set up, and the player is back in the lobby, not at the login.
    game.sandbox->answerNext(2605,
                             R"({"RES":0,"IF":{"ID":9108,"NM":"Nobody","OCCU":3,"LV":8,"LF":900,"POS":8,"SK":[]}})");
    game.sandbox->answerNext(6, R"({"res":0,"usrs":[]})");
    const std::size_t switches = game.sandbox->requests(6).size();
    tapHead(kFirstShownRival);
    game.tapPicture(kOkCaption);
    // The way to the arena's map, and at once the way back.
    ASSERT_TRUE(game.await([&] { return game.sandbox->requests(6).size() == switches + 2; }));
    ASSERT_TRUE(game.await([&] { return scenes().pendingType() == SceneType::NoSwitch && lobby(); }));
    game.settle();
    EXPECT_FALSE(game.isIn(SceneType::Login));
    EXPECT_EQ(player().currentMapId, player().previousMapId);

    // The report is refused, so no award panel comes: after a while the exit shows again.
    ASSERT_NO_FATAL_FAILURE(challenge(kWeakestRival));
    game.sandbox->answerNext(2606, R"({"RES":1})");
    ASSERT_TRUE(FightBot{game}.playUntil([&] { return fight()->hasEnded(); }));
    game.wait(2);
    auto* exit = game.find<ZXVsLXFightUILayer>()->childByTag<Button>(FightingUILayer::Tag::Exit);
    ASSERT_TRUE(exit);
    EXPECT_FALSE(exit->isShown());
    game.wait(ZXVsLXFightUILayer::kAwardPatience);
    EXPECT_TRUE(exit->isShown());
    game.tap(&exit->item());
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaLobby));
}

TEST_F(Arena, RefusedChallengesAndSwitchesLeaveThePlayerInTheLobby) {
    open();
    const int city = player().currentMapId;
    for (const auto& [result, key] :
         std::vector<std::pair<int, std::string_view>>{{1, "ARENA_OFFLINE_STRIKE_FIGHT_RANK"},
                                                       {2, "ARENA_OFFLINE_STRIKE_FIGHT_CD_TIME"},
                                                       {3, "ARENA_OFFLINE_STRIKE_FIGHT_USE_COUNT"},
                                                       {4, "ARENA_OFFLINE_STRIKE_FIGHT_FAIL"},
                                                       {9, "ARENA_OFFLINE_STRIKE_FIGHT_FAIL"}}) {
        SCOPED_TRACE(result);
        game.sandbox->answerNext(2605, fmt::format(R"({{"RES":{}}})", result));
        tapHead(kFirstShownRival);
        game.tapPicture(kOkCaption);
        EXPECT_TRUE(game.awaitText(text(key)));
        EXPECT_TRUE(game.isIn(SceneType::OfflineArenaLobby));
        EXPECT_EQ(Singleton<ArenaEnemyRetInfo>::getInstance()->result, result);
        game.wait(2);
    }

    // Granted, but the map is refused: the ids go back and the way out stays open.
    game.sandbox->answerNext(6, R"({"res":1})");
    tapHead(kFirstShownRival);
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitText(text("ARENA_OFFLINE_STRIKE_FAIL")));
    EXPECT_EQ(player().currentMapId, city);
    EXPECT_EQ(globals().fightMode, FightMode::None);
    EXPECT_TRUE(lobby()->childByTag<Button>(Tag::Return)->isEnable());

    // Out of challenges, a head only says so.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.arena.challengesLeft = 0; });
    enterLobby();
    const std::size_t asked = game.sandbox->requests(2605).size();
    tapHead(kFirstShownRival);
    EXPECT_TRUE(game.shows(text("ARENA_OFFLINE_STRIKE_NO_COUNT")));
    EXPECT_EQ(game.sandbox->requests(2605).size(), asked);

    press(lobby(), Tag::Return);
    EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
}

TEST_F(Arena, AChallengeIsBoughtThroughTheSpendingBoxUntilTheServerRefuses) {
    open([](Sandbox::Hero& hero) { hero.yuanbao = 25; });
    press(&lobby()->rivals(), ArenaEnemyWidgetLayer::Tag::Buy);
    ASSERT_TRUE(game.find<CWarningBoxUILayer>());
    game.screenshot("arena-spending-box");
    press(game.find<CWarningBoxUILayer>(), CWarningBoxUILayer::Tag::TickBox);
    press(game.find<CWarningBoxUILayer>(), CWarningBoxUILayer::Tag::Ok);
    EXPECT_TRUE(game.awaitText(text("ARENA_OFFLINE_BUY_SUCCESS")));
    EXPECT_EQ(label(Tag::ChallengesLeft), "6");
    EXPECT_EQ(hero().yuanbao, 15);
    EXPECT_EQ(lobby()->challengePrice(), 20);

    // Ticked away: the next purchase asks nothing, and the wallet is short.
    press(&lobby()->rivals(), ArenaEnemyWidgetLayer::Tag::Buy);
    EXPECT_FALSE(game.find<CWarningBoxUILayer>());
    EXPECT_TRUE(game.awaitText(text("ARENA_OFFLINE_BUY_YUANBAO_NOT_ENOUGH")));
    EXPECT_EQ(label(Tag::ChallengesLeft), "6");

    for (const auto& [result, key] :
         std::vector<std::pair<int, std::string_view>>{{2, "ARENA_OFFLINE_BUY_NOT_VIP"},
                                                       {3, "ARENA_OFFLINE_BUY_AREAN_NOT_OPEN"},
                                                       {4, "ARENA_OFFLINE_BUY_TODAY_MAX_BUY"},
                                                       {5, "ARENA_OFFLINE_BUY_FAIL"},
                                                       {8, "ARENA_OFFLINE_BUY_FAIL"}}) {
        SCOPED_TRACE(result);
        game.wait(2);
        game.sandbox->answerNext(2604, fmt::format(R"({{"RES":{},"COUNT":99,"GOLD":1}})", result));
        press(&lobby()->rivals(), ArenaEnemyWidgetLayer::Tag::Buy);
        EXPECT_TRUE(game.awaitText(text(key)));
        EXPECT_EQ(label(Tag::ChallengesLeft), "6");
    }
}

TEST_F(Arena, TheLuckyRanksAndTheTournamentOpenOverALobbyThatWaits) {
    open();
    const auto asks = [&] { return game.find<DialogWidget>() != nullptr; };

    press(&lobby()->own(), ArenaInfoWidgetLayer::Tag::Lucky);
    auto* lucky = game.find<ArenaOfflineLuckyInfo>();
    ASSERT_TRUE(lucky);
    ASSERT_TRUE(game.await([&] { return lucky->previousList()->getItemCount() == 10; }));
    EXPECT_EQ(lucky->currentList()->getItemCount(), 10);
    game.screenshot("arena-lucky");
    tapHead(kFirstShownRival);
    EXPECT_FALSE(asks());
    press(lucky, ArenaOfflineLuckyInfo::Tag::Ok);
    EXPECT_FALSE(game.find<ArenaOfflineLuckyInfo>());
    tapHead(kFirstShownRival);
    ASSERT_TRUE(asks());
    game.tapPicture(kCancelCaption);
    game.settle();

    press(&lobby()->own(), ArenaInfoWidgetLayer::Tag::Ranking);
    auto* rankings = game.find<RankingListUILayer>();
    ASSERT_TRUE(rankings);
    EXPECT_EQ(rankings->shownList(), RankingList::Arena);
    ASSERT_TRUE(game.await([&] { return rankings->rowCount() >= 10; }));
    tapHead(kFirstShownRival);
    EXPECT_FALSE(asks());
    press(rankings, RankingListUILayer::kCloseTag);
    EXPECT_FALSE(game.find<RankingListUILayer>());
    tapHead(kFirstShownRival);
    EXPECT_TRUE(asks());
}

TEST_F(Arena, ALostLineEndsTheWaitAndOffersANewLoginOverAScreenThatTakesNoTouch) {
    open();
    tapHead(kFirstShownRival);
    // The answer never comes, so the clock may not wait for it.
    game.holdsClock = false;
    game.sandbox->answerNext(2605, "");
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.find<WaittingLayer>());
    constexpr int kLogin = 1;
    const std::size_t logins = game.sandbox->requests(kLogin).size();
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    game.holdsClock = true;
    EXPECT_FALSE(game.find<WaittingLayer>());
    const auto questions = [&] {
        return std::ranges::count_if(game.shownNodes(),
                                     [](engine::Node* node) { return dynamic_cast<DialogWidget*>(node) != nullptr; });
    };
    EXPECT_EQ(questions(), 1);
    game.screenshot("arena-line-lost");

    // Under the question neither the way back nor the lucky ranks answer.
    press(lobby(), Tag::Return);
    press(&lobby()->own(), ArenaInfoWidgetLayer::Tag::Lucky);
    EXPECT_TRUE(game.isIn(SceneType::OfflineArenaLobby));
    EXPECT_FALSE(game.find<ArenaOfflineLuckyInfo>());

    game.tapPicture(kCancelCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    EXPECT_EQ(game.sandbox->requests(kLogin).size(), logins + 1);
    game.awaitServerList();
}

// The servers are down for longer: the login fails, the server list finds no list, and once they are back the
// player tries again and logs in.
TEST_F(Arena, AnOfferTakenWhileTheServersAreDownLeadsToAServerListThatLogsInOnceTheyAreBack) {
    open();
    game.sandbox.stop();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    game.holdsClock = false;
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    game.wait(12);
    // The waiting layer asks again by itself every ten seconds: let its last ask fail before the servers are back,
    // so that the list comes from the player's own try.
    game.holdsClock = true;
    game.settle();
    game.sandbox.start();
    ASSERT_FALSE(game.find<ServiceSelectUILayer>()->hasList());
    // "Try again" stands where "Log in" will.
    game.tap({400, 42});
    game.awaitServerList();
    logInTo(game);
}

}  // namespace
}  // namespace oblin::test
