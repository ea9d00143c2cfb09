/*
 * Plays the city's HUD against the sandbox server: wallet, stamina purchase, task shortcut, late
 * answers, and what happens when the connection is lost. Tests change either the hero on the
 * server, and then wait for the client to hear of it, or the client's own model, and then post the
 * topic that makes the HUD look again. Buttons are pressed by tag, and the sandbox's list of
 * requests shows what really went out. The LostConnection tests differ in what is going on when
 * the line breaks and share the way back to the login scene.
 */
#include <thread>

#include "HudTest.h"
#include "core/CNewGuideIDList.h"
#include "model/bag/BagEvents.h"
#include "model/city/CityTopics.h"
#include "model/city/HudTopics.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "model/sweep/HangUp.h"
#include "model/tasks/CTaskInfos.h"
#include "support/LoginSteps.h"
#include "ui/Helper.h"
#include "ui/WaittingLayer.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;

constexpr int kBuyStamina = 175;

class Hud : public HudTest {
protected:
    // Reads the hero as the server knows it, which may be ahead of what the client shows.
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    void alterHero(const std::function<void(Sandbox::Hero&)>& change) {
        game.sandbox->alterHero(Game::kHeroName, change);
    }
    void buyStamina() {
        press(HudTag::BuyStamina);
        answerDialog();
    }
};

TEST_F(Hud, ItShowsTheWalletAndCelebratesGrowth) {
    game.startInCity([](Sandbox::Hero& hero) { hero.coin = 4321; });
    EXPECT_TRUE(game.shows("4321") && game.shows("120/200") && game.shows(std::to_string(player().fightPower)));
    EXPECT_FALSE(game.find<WaittingLayer>());
    game.screenshot("hud");

    // The old value moves into previousFightPower while the new one is stored, so the two differ
    // by 250, the number the banner shows. The model is changed directly, so the HUD learns of it
    // from the post that follows.
    player().previousFightPower = std::exchange(player().fightPower, player().fightPower + 250);
    post(kPlayerChangeRelayed, PlayerChange::FightPower);
    game.wait(1);
    EXPECT_TRUE(game.shows("250"));
    game.screenshot("hud-power");

    // This change is made on the server and reaches the HUD in its own time, hence the wait for
    // the new coin text.
    alterHero([](Sandbox::Hero& hero) {
        hero.coin = 9876;
        hero.level = 3;
    });
    game.awaitText("9876");
    EXPECT_TRUE(game.findTag(HudTag::LevelUpBanner));
    game.wait(0.3);
    game.screenshot("hud-level-up");

    game.wait(5);
    EXPECT_FALSE(game.findTag(HudTag::LevelUpBanner) || game.findTag(HudTag::FightPowerBanner));
}

TEST_F(Hud, StaminaIsBoughtWithExactlyItsPriceButNotWithLess) {
    // Exactly the price of one purchase, so the first succeeds and the second has nothing left to
    // pay with.
    game.startInCity([](Sandbox::Hero& hero) { hero.yuanbao = 20; });
    press(HudTag::BuyStamina);
    game.screenshot("hud-stamina");
    answerDialog(DialogWidget::kCancelTag);
    EXPECT_EQ(hero().yuanbao, 20);

    buyStamina();
    EXPECT_EQ(hero().yuanbao, 0);
    // The purchase adds 40 to the 120 the hero starts with.
    EXPECT_TRUE(game.shows("160/200") && game.shows("Stamina gained: 40"));

    buyStamina();
    EXPECT_TRUE(game.shows(text("THEWBUY_ERROR_BUY_YUANBAO")));
    answerDialog();
    EXPECT_FALSE(game.find<DialogWidget>());
    // The second attempt was refused by the client: the server has seen one request, the one that
    // was paid for.
    EXPECT_EQ(game.sandbox->requests(kBuyStamina).size(), 1u);
}

TEST_F(Hud, ARefusedStaminaPurchaseSaysWhy) {
    game.startInCity();
    // An answer with a RES picks the text of that number, while one without it falls back to the
    // general text.
    for (const auto& [answer, key] : {std::pair{R"({"RES":2})", "THEWBUY_ERROR_2"}, {"{}", "THEWBUY_ERROR_BUY"}}) {
        game.sandbox->answerNext(kBuyStamina, answer);
        buyStamina();
        EXPECT_TRUE(game.shows(text(key))) << key;
    }

    // With three purchases made today the client refuses by itself, so the count below stays at
    // the two requests from the loop.
    player().staminaPurchasesToday = 3;
    press(HudTag::BuyStamina);
    EXPECT_TRUE(game.shows(text("THEWBUY_ERROR_LEAVING")));
    answerDialog(DialogWidget::kOnlyButtonTag);
    EXPECT_EQ(game.sandbox->requests(kBuyStamina).size(), 2u);
}

TEST_F(Hud, TheTaskShortcutNamesAndLeadsToTheNextStep) {
    game.startInCity();
    // Stand for the two outcomes that are no townsperson: led to an instance's gate, or not led
    // anywhere.
    constexpr int kGate = -1, kNowhere = 0;
    int ledTo = kNowhere;
    // Declared after ledTo and therefore destroyed before it, as its callbacks write to that
    // variable by reference.
    Subscriptions city;
    city.observe(kWalkToNpcWanted, [&](const NotifyData* npc) { ledTo = npc->type(); });
    city.observe(kWalkToInstanceWanted, [&] { ledTo = kGate; });

    const struct {
        TaskStatus status;
        int task;
        std::string target;
        int ledTo;
    } cases[] = {
        {TaskStatus::Available, 10002, "Captain Hale", 1001},
        {TaskStatus::Accepted, 10002, "Wolf Hollow", kGate},
        {TaskStatus::Accepted, 10052, "", 1002},
        {TaskStatus::Completed, 10002, "Captain Hale", 1004},
        {TaskStatus::Locked, 10003, "Elder Rowan", kNowhere},
    };
    CTaskInfos& tasks = *CTaskInfos::getInstance();
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.status));
        // Leaves a single task in the list, so that nothing else can be chosen for the shortcut.
        tasks.clear();
        tasks.tasks(expected.status)[expected.task] = CTaskInfo::load(expected.task);
        post(kTaskShortcutOutdated);
        EXPECT_EQ(game.findTag(HudTag::TaskTarget)->shownText(), expected.target);
        // The glow marks a task that can be handed in, and no other state.
        EXPECT_EQ(game.findTag(HudTag::TaskGlow) != nullptr, expected.status == TaskStatus::Completed);
        // Reset before the press, or a shortcut that leads nowhere would seem to lead to the
        // target of the case before.
        ledTo = kNowhere;
        press(HudTag::TaskShortcut);
        EXPECT_EQ(ledTo, expected.ledTo);
    }
    EXPECT_EQ(player().currentInstanceId, 102);
    // The locked task is the last case, so the message from its press is still on the screen.
    EXPECT_TRUE(game.shows(worded("Reach level_3, then you can take on The Ogre King")));

    // A task that has moved on unseen costs one press.
    tasks.advanceTo(TaskStatus::Available, 10003);
    press(HudTag::TaskShortcut);
    EXPECT_EQ(ledTo, kNowhere);
    press(HudTag::TaskShortcut);
    EXPECT_EQ(ledTo, 1004);

    tasks.clear();
    post(kTaskShortcutOutdated);
    EXPECT_FALSE(game.findTag(HudTag::TaskMark));
}

TEST_F(Hud, AnswersWhoseWindowHasClosedAreStillTold) {
    constexpr enumWaitingTag kPetExchangeWait{10001};
    game.startInCity();
    // Puts up the wait that an exchange would have left behind; the refusal has to take it down as
    // well as tell the reason.
    Helper::showWaitingByTag(kPetExchangeWait);
    post(kPetExchangeRefusedInCity, {36});
    EXPECT_TRUE(game.shows(text("WAR_PET_LEVEL_NO_ENOUGH")));
    EXPECT_FALSE(game.find<WaittingLayer>());

    post(kCityHudEvent, {CityHudEvent::GiftBagOpened, Bag_Gift_Info{1373, {}}});
    EXPECT_TRUE(game.shows(text("OPEN_GIFT_ERROR_1373")));
    // Result 0 with one blank entry, filled in below; its count is what the HUD has to show.
    Bag_Gift_Info gift{0, {{}}};
    gift.goods[0].goodsId = 1000002;
    gift.goods[0].count = 77;
    post(kCityHudEvent, {CityHudEvent::GiftBagOpened, gift});
    game.wait(0.3);
    EXPECT_TRUE(game.shows("77"));
}

TEST_F(Hud, ASweepThatRanWhileAwayOpensItsScreen) {
    // Takes the part of the sweep screen and notes which instance it was told about.
    struct Sweep : BlankPanel, SweepScreen {
        void showOffLineInfo(const HangUp_OffLineInfo& sweep) override { instanceId = sweep.instanceId; }
        int instanceId = 0;
    };
    game.startInCity();
    EXPECT_FALSE(findScreen(screen::kSweep));
    registerScreen(screen::kSweep, [](const SweepArgs&) { return engine::create<Sweep>(); });

    HangUp_OffLineInfo sweep;
    sweep.instanceId = 101;
    // One second over a minute, so that minutes and seconds both show in the text.
    player().offlineSeconds = 61;
    post(kCityHudEvent, {CityHudEvent::OfflineSweep, sweep});
    EXPECT_EQ(findScreen<Sweep>(screen::kSweep)->instanceId, 101);
    EXPECT_TRUE(game.shows(worded("0h_1m_1s")));
}

TEST_F(Hud, TheOnlineAwardIsClaimedThroughItsBlinkingButton) {
    constexpr int kClaimOnlineAward = 2402;
    game.startInCity();
    hud().createOnlineAwardBtn();
    press(HudTag::OnlineAward);
    EXPECT_FALSE(shown(HudTag::OnlineAward));

    // Has to be queued before the tap, which is what sends the claim.
    game.sandbox->answerNext(kClaimOnlineAward, R"({"RES":0,"C":1,"NAT":600})");
    game.tap(kPopUpButton);
    game.wait(0.3);
    EXPECT_TRUE(game.shows("500")) << game.shownTexts();
    EXPECT_FALSE(CPopWinList::getInstance()->onlineAwardShown);
}

class LostConnection : public HudTest {
protected:
    void cutAndAcceptNewLogin() {
        game.sandbox->cutConnections();
        acceptNewLogin();
    }
    // Also usable on its own, when the server was stopped rather than its connections cut. By the
    // time the offer shows, panels, pop-ups and open questions must be gone; confirming it leads
    // to the login scene.
    void acceptNewLogin() {
        ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
        EXPECT_FALSE(game.shows(text("THEWBUY_WORD_HEAD")));
        EXPECT_EQ(globals().openPanelCount, 0);
        EXPECT_FALSE(findScreen(screen::kAnyPopUp));
        answerDialog();
        ASSERT_TRUE(game.awaitScene(SceneType::Login));
    }
};

TEST_F(LostConnection, ItClosesEveryScreenAndThePlayerLogsInAndPlaysOn) {
    game.startInCity();
    // Opens several screens at once, so that the check for no open panels has something to prove.
    hud().openTaskList();
    hud().openMoreStrongUILayer();
    hud().openWorldMap();
    game.settle();
    cutAndAcceptNewLogin();

    game.awaitServerList();
    logInTo(game);
    enterGame(game);
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    // A purchase needs an answer from the server, so it shows that the new connection works and
    // the HUD is listening again.
    press(HudTag::BuyStamina);
    answerDialog();
    EXPECT_TRUE(game.shows("160/200"));
}

// The HUD asks one question at a time, and a lost connection is the more pressing.
TEST_F(LostConnection, ItTakesThePlaceOfTheHudsOpenQuestion) {
    game.startInCity();
    press(HudTag::BuyStamina);
    cutAndAcceptNewLogin();
    // The stamina question was taken away unanswered, so the confirmation went to the offer and
    // bought nothing.
    EXPECT_TRUE(game.sandbox->requests(kBuyStamina).empty());
}

// A city whose server is gone cannot answer anything, so the offer does not leave the player in it.
TEST_F(LostConnection, AnOfferTakenWhileTheServerIsStillDownLeadsToTheServerList) {
    game.startInCity();
    game.sandbox.stop();
    acceptNewLogin();
    // Started only after the login scene has been reached, so the server list has to come once the
    // server is back.
    game.sandbox.start();
    game.awaitServerList();
    logInTo(game);
}

// The scene that would hear of a loss in the middle of a loading goes with it, and the next one would ask in vain
// and wait: the loss is kept for the scene the player comes to, and the wait there gives way to the offer.
TEST_F(LostConnection, ALineLostWhileTheNextSceneLoadsIsOfferedInIt) {
    game.startInCity();
    game.holdsClock = false;
    scenes().showScene(SceneType::MainCity);
    game.step();
    game.sandbox->cutConnections();
    // Real time, not game time: the cut has to travel through the connection before the next step
    // can notice it.
    std::this_thread::sleep_for(100ms);
    game.step();
    // Makes sure the loading is still going on; otherwise the loss would have met an ordinary
    // scene and the test would show nothing.
    ASSERT_NE(scenes().pendingType(), SceneType::NoSwitch);
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    game.wait(1);
    EXPECT_TRUE(game.shows(text("TIP_CONNECTION_LOST")));
    EXPECT_FALSE(game.find<WaittingLayer>());
    acceptNewLogin();
}

TEST_F(LostConnection, TheOpeningStoryGivesWayToTheOffer) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 1; });
    // A hero of level 1 starts with the story, during which the HUD is hidden. Without it the test
    // would repeat the plain case.
    ASSERT_FALSE(hud().isVisible());
    cutAndAcceptNewLogin();
}

TEST_F(LostConnection, TheGuideGivesWayToTheOffer) {
    // Without any guide marked as done, one starts in the city; the line is cut only once it is
    // active.
    game.startInCity([](Sandbox::Hero& hero) { hero.guides.clear(); });
    ASSERT_TRUE(game.await([] { return CNewGuideIDList::getInstance()->active; }));
    cutAndAcceptNewLogin();
}

}  // namespace
}  // namespace oblin::test
