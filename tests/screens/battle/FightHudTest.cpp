// The HUD and the result screens over a real fight, against the sandbox.
#include <SDL2/SDL_scancode.h>

#include "app/GameApp.h"
#include "core/GlobalManager.h"
#include "desktop/BattleKeys.h"
#include "engine/scene/Stage.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "screens/battle/FighterPanel.h"
#include "screens/battle/FightingUILayer.h"
#include "screens/battle/result/InstAwardEndLayer.h"
#include "support/FightBot.h"
#include "support/LoginSteps.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/CRollingBoard.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/ShowNumTip.h"
#include "ui/widgets/TipWidget.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

constexpr Vec2 kExit{56, 370};
// A function and not a stored value, so the keys and waitUntil() see the state at the moment they
// ask.
const auto kControlsShown = [] { return GameApp::instance().fightControlsShown(); };
// Command numbers, used to count requests and to replace the sandbox's next answer.
constexpr int kLogin = 1, kMapSwitch = 6, kLeaveInstance = 114, kRevive = 115;

// Runs real fights: the sandbox answers as the server while the hero and his opponents live in the
// client. The helpers bring a test to a known point, a fight with its controls up or a defeat with
// its panel shown.
class FightHud : public GameTest {
protected:
    // Returns once the joystick exists, so tests can touch the controls straight away.
    void enterFight(const std::function<void(Sandbox::Hero&)>& prepare = {}, int instance = 101) {
        game.startLoggedIn(prepare);
        enterInstance(game, instance, false);
        ASSERT_TRUE(game.waitUntil([&] { return game.find<Joystick>() != nullptr; }));
    }
    void die() {
        // Takes off exactly the life that is left, then waits for the defeat panel.
        hero().updateHSP(-hero().getEntityInfo().life, 0);
        ASSERT_TRUE(game.waitUntil([&] { return game.find<InstAwardEndLayer>() != nullptr; }));
    }
    void tapPicture(std::string_view name) { game.tap(game.findPicture(name)); }
    std::size_t sent(int command) { return game.sandbox->requests(command).size(); }
    // The change of scene may still be pending or already done when a test asks, and both count.
    bool isBoundForTheCity() const {
        return scenes().pendingType() == SceneType::MainCity || game.isIn(SceneType::MainCity);
    }
    static Player& hero() { return *entities().getMe(); }
    // Counts every dialog on show, so a second one stacked over the first is noticed, which a
    // plain find would not reveal.
    long dialogs() const {
        return std::ranges::count_if(game.shownNodes(),
                                     [](engine::Node* node) { return dynamic_cast<DialogWidget*>(node) != nullptr; });
    }
};

TEST_F(FightHud, TheDesktopsKeysWalkAttackAndCast) {
    enterFight([](Sandbox::Hero& veteran) { veteran.level = 10; });
    desktop::Fingers fingers;
    fingers.setFrameSize({800, 480});
    desktop::BattleKeys keys{fingers, kControlsShown};
    // tremble() runs before each frame, as a held key needs it to take back a stick that was let
    // go in between.
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            keys.tremble();
            game.step();
        }
    };

    const float start = hero().x();
    keys.press(SDL_SCANCODE_D);
    play(30);
    // Thirty frames are half a second, hence half the speed per second. After the next thirty the
    // hero has walked for a full second.
    EXPECT_NEAR(hero().x() - start, hero().getMoveSpeed() / 2, 15);
    game.find<FightingUILayer>()->endTouchJoy();
    play(30);
    EXPECT_NEAR(hero().x() - start, hero().getMoveSpeed(), 30) << "a held key takes the stick again";
    keys.release(SDL_SCANCODE_D);
    play(2);
    EXPECT_TRUE(hero().isDoing(EntityActionType::Ready));

    keys.press(SDL_SCANCODE_J);
    ASSERT_TRUE(game.waitUntil([&] { return game.find<FightingUILayer>()->highestCombo() >= 3; }, 30));
    game.step(8);
    game.screenshot("battle-hud");
    keys.release(SDL_SCANCODE_J);

    hero().updateHSP(0, 100);
    // A blow begun with J may still be running. The skill key is pressed only once the hero stands
    // ready again.
    ASSERT_TRUE(game.waitUntil([&] { return hero().isDoing(EntityActionType::Ready); }));
    keys.press(SDL_SCANCODE_1);
    keys.release(SDL_SCANCODE_1);
    play(20);
    EXPECT_EQ(hero().getCurrentSkillID(), 210001);
    game.screenshot("battle-hud-skill");
}

// An announcement scrolls over the field, where it hides neither the clock, nor the fighters' bars, nor a tip, nor
// the count of a combo.
TEST_F(FightHud, TheMarqueeLeavesTheClockAndTheBarsInSight) {
    enterFight();
    // The text is queued before the message that announces it.
    Marquee::g_arrTexts = {"The harbour market opens at dusk"};
    post(kMarqueeQueued);
    game.wait(1);
    game.screenshot("battle-first-second");
    Helper::showTip("A tip of the fight");
    // Brings up a combo count, so that its place can be compared with the strip's.
    hero().setAttackCount(88);
    game.wait(0.2);
    const engine::Node* board = game.find<CRollingBoard>();
    ASSERT_TRUE(board && board->isShown());
    const Rect strip = board->children().front()->worldBox();
    const engine::Node* combo = game.find<ShowNumTip>();
    const engine::Node* tip = game.find<TipWidget>();
    // The children are checked here because front() on an empty list is undefined.
    ASSERT_TRUE(combo && !combo->children().empty() && tip && !tip->children().empty());
    for (const engine::Node* kept : std::initializer_list<const engine::Node*>{
             game.findPicture("9805474"), game.find<FighterPanel>(), tip->children().front(),
             game.findPicture("11701017"), combo->children().front()}) {
        ASSERT_TRUE(kept);
        EXPECT_FALSE(strip.intersects(kept->worldBox())) << strip.y << " meets " << kept->worldBox().y;
    }
}

TEST_F(FightHud, PointsTheWayOnAndFollowsTheBossToItsFall) {
    enterFight(
        [](Sandbox::Hero& veteran) {
            veteran.level = 4;
            veteran.stars[102] = 1;
        },
        103);
    FightBot bot{game};
    ASSERT_TRUE(bot.playUntil([&] { return game.findPicture("13501016") != nullptr; }));
    // Arrow and combo count share a place, so one must be absent while the other shows.
    EXPECT_FALSE(game.findPicture("11701014")) << "the combo would lie under the arrow";
    game.screenshot("battle-go-ahead");
    ASSERT_TRUE(bot.playUntil([&] { return game.findPicture("11701008") != nullptr; }));
    EXPECT_FALSE(game.findPicture("13501016"));
    EXPECT_TRUE(game.shows("LV3  Grum")) << game.shownTexts();
    game.screenshot("battle-boss");
    // By now the boss has fallen, and his panel must still be there with a life of 0.
    ASSERT_TRUE(bot.playUntil([&] { return game.findPicture("10501015") != nullptr; }));
    game.wait(1);
    game.screenshot("battle-end-texts");
    EXPECT_EQ(game.find<FighterPanel>()->life().getNowValue(), 0);
}

TEST_F(FightHud, WhileInputIsOffNothingReachesTheHero) {
    enterFight();
    // This finger goes down before input is switched off and moves after it, so a touch already
    // begun must lose its effect too. Fingers 1 and 2 try new presses.
    game.press({82, 75});
    post(kBattleEvent, {BattleEvent::Input, false});
    game.move({200, 75});
    game.press({733, 61}, 1);
    game.press({622, 50}, 2);
    game.release({622, 50}, 2);
    game.step(5);
    EXPECT_TRUE(hero().isDoing(EntityActionType::Ready));
}

TEST_F(FightHud, TheExitDialogEndsTheSlowMotionAndCanBeCancelled) {
    enterFight();
    engine::Stage::instance().setTimeScale(0.3f);
    game.tap(kExit);
    // Opening the dialog puts the time scale back from 0.3 to 1.
    EXPECT_EQ(engine::Stage::instance().timeScale(), 1);
    game.screenshot("battle-exit");
    tapPicture(kCancelCaption);
    EXPECT_FALSE(game.find<DialogWidget>());
    EXPECT_EQ(sent(kLeaveInstance), 0);
}

TEST_F(FightHud, ALostLineInALostFightLeavesOnlyTheWayBackToTheServerList) {
    enterFight();
    die();
    // Noted while the panel stands, since the picture can no longer be found once the line is
    // lost.
    const Vec2 revive = game.findPicture("9805052")->worldBox().center();
    game.sandbox.stop();
    game.awaitText(text("TIP_CONNECTION_LOST"));
    EXPECT_FALSE(game.find<InstAwardEndLayer>()) << "its buttons would ask the server that is gone";
    game.screenshot("battle-connection-lost");

    // Neither the panel's place, nor the controls, nor the exit answer while the dialog asks.
    for (const Vec2 place : {revive, kExit, Vec2{733, 61}}) game.tap(place);
    // The tap on the exit would have added a second dialog had it got through.
    EXPECT_EQ(dialogs(), 1);
    EXPECT_FALSE(game.find<InstAwardEndLayer>());

    tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    // Started again only after the login scene is reached, so nothing can reconnect during the
    // fight.
    game.sandbox.start();
    game.awaitServerList();
    logInTo(game);
}

// Whether the login is refused or admitted, the fight is not resumed: the server list is where a login begins.
class LoginAfterALostLine : public FightHud, public testing::WithParamInterface<std::string_view> {};

TEST_P(LoginAfterALostLine, EndsAtTheServerListAndIsSentOnce) {
    const std::string_view refusal = GetParam();
    enterFight();
    // Entering the fight has already sent a login, so the test compares against this count.
    const std::size_t logins = sent(kLogin);
    game.sandbox->cutConnections();
    game.awaitText(text("TIP_CONNECTION_LOST"));
    // A second report of the same loss must not open a second dialog.
    post(kConnectionLost);
    EXPECT_EQ(dialogs(), 1);
    if (!refusal.empty()) game.sandbox->answerNext(kLogin, std::string(refusal));
    tapPicture(kOkCaption);
    // A touch on the controls right after the confirmation must not lead to another login.
    game.tap({733, 61});
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    EXPECT_EQ(sent(kLogin), logins + 1);
    if (!refusal.empty()) {
        EXPECT_TRUE(game.shows(text("TIP_VERSION_TOO_OLD"))) << game.shownTexts();
    }
}

INSTANTIATE_TEST_SUITE_P(, LoginAfterALostLine, testing::Values(R"({"RES":12})", ""),
                         [](const auto& refusal) { return refusal.param.empty() ? "Admitted" : "Refused"; });

TEST_F(FightHud, TheFreeReviveIsSpentFirstThenYuanbaoAndARefusalKeepsThePanel) {
    enterFight();
    // One free revive: the first defeat uses it up, and the second has to be paid for.
    player().mainHero()->reviveCount = 1;
    die();
    EXPECT_TRUE(CPopWinList::getInstance()->getStrongerPending);
    game.screenshot("battle-defeat-free");
    tapPicture("9805052");
    EXPECT_FALSE(hero().isDead());
    EXPECT_FALSE(game.find<InstAwardEndLayer>());

    game.wait(2);
    die();
    game.screenshot("battle-defeat-paid");
    // A result of 1 refuses the revive. The panel stays, as the search for its button below relies
    // on.
    game.sandbox->answerNext(kRevive, R"({"res":1})");
    tapPicture("9805052");
    EXPECT_TRUE(game.shows(text("REVIVE_INSTANCE_ROLE_FAIL")));

    // Two presses before the answer.
    const Vec2 revive = game.findPicture("9805052")->worldBox().center();
    for (int i = 0; i < 2; ++i) {
        // Sent straight to the game, with no frame between the two presses. These coordinates
        // count y from the top, so it is turned over: a node at y 100 is touched at 380.
        oblin_touch(kOblinTouchBegan, 0, revive.x, 480 - revive.y);
        oblin_touch(kOblinTouchEnded, 0, revive.x, 480 - revive.y);
    }
    game.settle();
    EXPECT_FALSE(hero().isDead());
    // Of 200 yuanbao one payment of 10 is gone. The free and the refused revive cost nothing, and
    // a second charge would leave 180.
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 190);
}

TEST_F(FightHud, ADefeatWithoutReviveLeavesByItselfEvenWhenTheServerIsSilent) {
    enterFight();
    // Opens the exit dialog first, so that the defeat has one to close.
    game.tap(kExit);
    game.holdsClock = false;
    // The map switch gets no answer, so the way to the city cannot depend on one.
    game.sandbox->answerNext(kMapSwitch, "");
    post(kFightLost, {10, true});
    EXPECT_FALSE(game.find<DialogWidget>());
    EXPECT_FALSE(game.findPicture("9805052"));
    hero().setBeatable(false);
    game.screenshot("battle-defeat-final");

    // Just past the 10 given with the defeat, after which the client leaves unasked. The second
    // wait covers the unanswered map switch.
    game.wait(10.1);
    game.await([&] { return sent(kLeaveInstance) == 1; });
    EXPECT_TRUE(game.waitUntil([&] { return isBoundForTheCity(); }, 10.1));
}

// A blow struck as the fight ends touches neither its result nor the city after it.
TEST_F(FightHud, TheDesktopsKeysTouchOnlyWhileTheControlsStandReady) {
    enterFight();
    int pressed = 0;
    // Passes each touch on to the game and counts those that begin, so a test can tell a key that
    // touches nothing from a touch without effect.
    desktop::Fingers fingers{[&](OblinTouchPhase phase, int finger, float x, float y) {
        pressed += phase == kOblinTouchBegan;
        oblin_touch(phase, finger, x, y);
    }};
    fingers.setFrameSize({800, 480});
    desktop::BattleKeys keys{fingers, kControlsShown};
    const auto strike = [&] {
        keys.press(SDL_SCANCODE_J);
        keys.press(SDL_SCANCODE_D);
        keys.tremble();
        game.step(2);
        keys.release(SDL_SCANCODE_J);
        keys.release(SDL_SCANCODE_D);
        game.step(2);
        // Returns the count and sets it back to 0, so every strike is counted by itself.
        return std::exchange(pressed, 0);
    };
    ASSERT_TRUE(game.waitUntil(kControlsShown, 5));
    EXPECT_EQ(strike(), 2) << "the attack button and the stick";

    ASSERT_TRUE(FightBot{game}.winInstance());
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(text("INSTANCE_AWARD_END_BACK")); }, 8));
    // The result panel is up and the controls are gone: the same keys must begin no touch. The
    // same holds in the city below.
    EXPECT_EQ(strike(), 0);
    EXPECT_TRUE(game.find<InstAwardEndLayer>());

    game.tap({746, 25});
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    EXPECT_EQ(strike(), 0);
}

TEST_F(FightHud, AVictoryShowsTheServersAwardsAndBackLeadsToTheCity) {
    enterFight();
    ASSERT_TRUE(FightBot{game}.winInstance());
    EXPECT_FALSE(game.find<Joystick>());
    ASSERT_TRUE(game.waitUntil([&] { return game.shows(text("INSTANCE_AWARD_END_BACK")); }, 8));
    game.wait(1.5);
    game.screenshot("battle-victory");
    // Read from the sandbox, so the three stars were recorded by the server and not just drawn.
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).stars.at(101), 3);

    game.tap({463, 92});
    EXPECT_TRUE(game.findTag(ItemTips::kTag));
    game.tap({100, 100});
    game.tap({746, 25});
    // The taps on an award and beside its tip must not have left the instance, so Back accounts
    // for the one request.
    EXPECT_EQ(sent(kLeaveInstance), 1);
    EXPECT_TRUE(isBoundForTheCity());
}

}  // namespace
}  // namespace oblin::test
