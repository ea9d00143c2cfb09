/*
 * Works through the award panel by touch, with the sandbox playing the server, and then checks two
 * text and time rules without the panel. A claim goes from the button to a request, and its answer
 * decides the tip, the flying text and whether the button stays live. Tests queue special answers
 * before the request that should receive them, and compare what the panel shows with what the
 * sandbox's hero has received.
 */
#include "LostAnswer.h"
#include "core/GlobalManager.h"
#include "engine/text/Label.h"
#include "model/awards/AwardCentre.h"
#include "model/awards/LoginAward.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "net/socket/SocketClient.h"
#include "screens/city/FunctionRow.h"
#include "screens/common/CityHud.h"
#include "screens/common/Hints.h"
#include "screens/common/TimeWords.h"
#include "screens/events/AwardRecButton.h"
#include "screens/events/LoginAwardUILayer.h"
#include "support/CitySteps.h"
#include "support/PackTest.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kClaimLogin = 2404;
constexpr int kClaimOnline = 2402;
constexpr int kRedeem = 3600;
constexpr int kArenaState = 2608;
// In the panel's own coordinates; redeem() converts it to the screen before tapping.
constexpr Vec2 kCodeBox{416, 204};

class AwardCentre : public GameTest {
protected:
    // Has to return void, because ASSERT_TRUE leaves the function without a value.
    void open() {
        game.startInCity();
        tapFunction(game, func::kAwards);
        ASSERT_TRUE(centre());
    }
    LoginAwardUILayer* centre() { return game.find<LoginAwardUILayer>(); }
    // Where the panel stands on the screen.
    Vec2 at(Vec2 local) { return centre()->toWorld(local); }
    void tab(int number) { game.tap(&game.findTag<Button>(engine::Tag{number})->item()); }
    // Finds the button by its kind and not by its place, so the same lookup serves the days and
    // the awards on other tabs. Null means that no such button was found.
    AwardRecButton* award(AwardKind kind) {
        return dynamic_cast<AwardRecButton*>(game.findLast([&](engine::Node& node) {
            auto* button = dynamic_cast<AwardRecButton*>(&node);
            return button && button->kind() == static_cast<int>(kind);
        }));
    }
    // Days 1 to 7 share their numbers with the award kinds, so a day can be looked up like any
    // other award.
    AwardRecButton* day(int number) { return award(static_cast<AwardKind>(number)); }
    void claim(AwardRecButton* button) { game.tap(button->claim().pressable()); }
    void redeem(std::string_view code) {
        game.tap(at(kCodeBox));
        // Clears what an earlier call typed; otherwise a second code would be added to the first.
        game.backspace(16);
        game.type(code);
        game.tapPicture("13201045");
    }
    bool countdownShown() {
        const engine::Node* countdown = centre()->childByTag<engine::Node>(engine::Tag{72});
        // A missing countdown and a hidden one both count as not shown.
        return countdown && countdown->isVisible();
    }
    bool awardDot() { return hasHint(game.findTag<Button>(engine::Tag{func::kAwards}), kDotHint); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(AwardCentre, TheFirstDaysAwardIsCollectedOnceAndTheDotGoesOut) {
    open();
    EXPECT_TRUE(awardDot());
    EXPECT_EQ(globals().getAwardDlgType(), 0);
    ASSERT_TRUE(day(1) && day(7));
    EXPECT_TRUE(day(1)->claim().isEnabled());
    EXPECT_FALSE(day(2)->claim().isEnabled());
    game.screenshot("award-centre-login");

    const int coins = hero().coin;
    // The qualified name picks the base driver's tap, and both taps are made before settle() runs.
    // The second one must find the claim already under way, so that a single request goes out.
    game.Driver::tap(day(1)->claim().pressable());
    game.Driver::tap(day(1)->claim().pressable());
    game.settle();
    EXPECT_EQ(game.sandbox->requests(kClaimLogin).size(), 1u);
    EXPECT_EQ(hero().coin, coins + 500 + 2 * 50);
    EXPECT_TRUE(game.find<CFlyingText>());
    EXPECT_FALSE(day(1)->claim().isEnabled());
    EXPECT_FALSE(awardDot());
    EXPECT_TRUE(hero().rewards.loginAwardTaken);
}

TEST_F(AwardCentre, ADaysTooltipNamesItsGoodsAndLeavesWithThePanel) {
    open();
    game.tap(day(3)->childByTag<Button>(engine::Tag{3}));
    EXPECT_TRUE(game.shows("Ingots 10  Wolf Fang 2"));
    game.screenshot("award-centre-tooltip");
    // Closed by anything else than its button, as a lost connection closes it.
    globals().closeAllSys();
    game.step();
    EXPECT_FALSE(centre());
    // The tooltip must not outlive the panel that opened it, even when the panel is closed from
    // outside.
    EXPECT_FALSE(game.find<GameTipsWidget>());
    EXPECT_EQ(globals().getAwardDlgType(), -1);
}

TEST_F(AwardCentre, ALostClaimIsGrantedWhenTriedAgainAndARefusalTakesNothing) {
    open();
    loseTheAnswer(
        game, kClaimLogin, [&] { return day(1)->claim().pressable(); }, 2);
    EXPECT_FALSE(hero().rewards.loginAwardTaken);

    game.sandbox->answerNext(kClaimLogin, R"({"RES":3})");
    claim(day(1));
    EXPECT_TRUE(game.shows(text("LOGINAWARD_GET_AWARD_RES_3")));
    // A refusal leaves the button live, so the next claim can be sent from the same panel.
    EXPECT_TRUE(day(1)->claim().isEnabled());
    claim(day(1));
    EXPECT_TRUE(hero().rewards.loginAwardTaken);
    // The lost claim, the refused one and the granted one.
    EXPECT_EQ(game.sandbox->requests(kClaimLogin).size(), 3u);
}

TEST_F(AwardCentre, GiftCodesAreRedeemedOnceAndUnknownOnesSaySo) {
    open();
    // Starts at 2 because the panel opens on the first tab. Tabs count from 1 and the dialog type
    // from 0, so tab 2 gives type 1; a closed panel gives -1.
    for (int number = 2; number <= LoginAwardUILayer::kOnlineTab; ++number) {
        tab(number);
        EXPECT_EQ(globals().getAwardDlgType(), number - 1);
        game.screenshot(formatText("award-centre-tab-%d", number));
    }
    tab(4);
    redeem("NOSUCHCODE");
    EXPECT_TRUE(game.shows(text("CDK_AWARD_ERROR_1")));
    game.wait(2);
    const int coins = hero().coin;
    redeem("OAKVALE");
    EXPECT_EQ(hero().coin, coins + 2000);
    EXPECT_TRUE(game.find<CFlyingText>());
    game.wait(3);
    redeem("OAKVALE");
    EXPECT_TRUE(game.shows(text("CDK_AWARD_ERROR_2")));
    // Still one payment of 2000: using the code again brings the tip and no coins.
    EXPECT_EQ(hero().coin, coins + 2000);
    EXPECT_EQ(game.sandbox->requests(kRedeem).back().body, R"({"K":"OAKVALE"})");
}

TEST_F(AwardCentre, TheOnlineAwardComesDueAndItsCountdownRestartsAfterTheClaim) {
    open();
    tab(LoginAwardUILayer::kOnlineTab);
    AwardRecButton* online = award(AwardKind::Online);
    ASSERT_TRUE(online);
    EXPECT_FALSE(online->claim().isEnabled());
    EXPECT_TRUE(countdownShown());

    // Moves the sandbox's clock on instead of waiting five real minutes, then waits until the
    // panel has noticed.
    game.sandbox->advanceClock(std::chrono::seconds{300});
    EXPECT_TRUE(game.await([&] { return online->claim().isEnabled(); }));
    const int coins = hero().coin;
    claim(online);
    EXPECT_EQ(hero().coin, coins + 500);
    EXPECT_EQ(hero().rewards.onlineAwardsTaken, 1);
    EXPECT_FALSE(online->claim().isEnabled());
    EXPECT_TRUE(countdownShown());

    // Altered on the sandbox without telling the panel. Leaving the tab and coming back makes the
    // panel catch up, after which it shows the closing text in place of a countdown.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.rewards.onlineAwardsTaken = 4; });
    tab(1);
    tab(LoginAwardUILayer::kOnlineTab);
    tab(1);
    tab(LoginAwardUILayer::kOnlineTab);
    EXPECT_TRUE(game.shows(text("ONLINE_AWARD_FULL")));
    EXPECT_FALSE(countdownShown());
}

TEST_F(AwardCentre, BadAnswersShowNothingWrong) {
    open();
    // Another day than the hero's, and a list of goods that nobody could have.
    game.sandbox->answerNext(2403, R"({"CUR":9,"IR":0})");
    game.sandbox->answerNext(kArenaState, R"({"AF":0,"RES":0})");
    network().postShowLoginAward();
    network().postArenaDayAward();
    game.settle();
    for (int number = 1; number <= 7; ++number) EXPECT_FALSE(day(number)->claim().isEnabled()) << number;

    tab(4);
    // A result without a known meaning, a success whose goods have a negative id or a count of
    // zero, and an answer with no fields at all.
    const struct {
        const char* answer;
    } cases[] = {{R"({"RES":7})"}, {R"({"RES":0,"A":[{"id":-1,"count":5},{"id":1,"count":0}]})"}, {R"({})"}};
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.answer);
        game.sandbox->answerNext(kRedeem, bad.answer);
        redeem("X");
        EXPECT_FALSE(game.find<CFlyingText>());
        // Looks for the key itself and not its text: a result that has no text of its own must not
        // put a raw key on the screen.
        EXPECT_FALSE(game.shows("CDK_AWARD_ERROR"));
        game.wait(3);
    }
    // An answer to a claim that the panel did not send.
    game.sandbox->push(kClaimOnline, R"({"RES":0,"C":1,"NAT":300})");
    game.wait(1);
    EXPECT_FALSE(game.find<CFlyingText>());
}

TEST_F(AwardCentre, TheRankingAwardsAndTheSalaryAreClaimedOnTheirTabs) {
    open();
    // Each case first makes its button live through a state answer, then claims with the second
    // answer. Only the first claim is granted; the other two are refusals with a tip of their own.
    const struct {
        AwardKind kind;
        int tab;
        int stateCommand;
        const char* state;
        int claimCommand;
        const char* answer;
        std::string_view tip;
        bool granted;
    } cases[] = {
        {AwardKind::ArenaDay, 2, 2608, R"({"AF":0,"RES":0})", 2607, R"({"RES":0,"RANK":3,"A":[{"id":1,"count":300}]})",
         "LOGINAWARD_GET_AWARD_RES_0", true},
        {AwardKind::Lucky, 2, 2610, R"({"RES":0})", 2609, R"({"RES":2600})", "ARENA_GET_AWARD_RES_1", false},
        {AwardKind::Salary, 3, 2100, R"({"RES":0,"L":1,"C":0})", 2101, R"({"RES":2})", "XIANZHI_HAVE_TAKEN_SALARY",
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.claimCommand);
        tab(each.tab);
        game.sandbox->answerNext(each.stateCommand, each.state);
        // Each kind asks for its state with its own request, which has to match the command whose
        // answer was just queued.
        if (each.kind == AwardKind::Salary) {
            network().postGetReputationPos();
        } else if (each.kind == AwardKind::Lucky) {
            network().postShowLuckyAward();
        } else {
            network().postArenaDayAward();
        }
        game.settle();
        ASSERT_TRUE(award(each.kind) && award(each.kind)->claim().isEnabled());
        game.sandbox->answerNext(each.claimCommand, each.answer);
        claim(award(each.kind));
        EXPECT_TRUE(game.shows(text(each.tip)));
        // A granted claim turns the button off, while a refused one leaves it on.
        EXPECT_EQ(award(each.kind)->claim().isEnabled(), !each.granted);
        EXPECT_EQ(game.find<CFlyingText>() != nullptr, each.granted);
        // Lets the flying text of a granted claim go away, since the next case expects to find
        // none.
        game.wait(3);
    }
}

using AwardRules = PackTest;

TEST_F(AwardRules, TheLoginTooltipNamesWhatTheHeroGetsAtHisLevel) {
    // An amount grows with the level: 100 + 12 * 10 = 220. The second entry, with ID 9, does not
    // appear in the tip.
    EXPECT_EQ(loginAwardTip(R"("ID":1,"NUM":100,"level_base":10}"ID":9,"NUM":5,"level_base":0})", 12),
              text("GOODS_ID_TO_NAME_1") + " 220");
    // At level 0 the base amounts of 5 and 2 remain. The tip names ID 1 first, although it comes
    // second in the string.
    EXPECT_EQ(loginAwardTip(R"("ID":1000002,"NUM":2,"level_base":0}"ID":1,"NUM":5,"level_base":1})", 0),
              text("GOODS_ID_TO_NAME_1") + " 5  Wolf Fang 2");
    EXPECT_EQ(loginAwardTip("", 5), "");
}

TEST_F(AwardRules, TimeLeftSplitsIntoDaysHoursAndMinutes) {
    const struct {
        int seconds;
        MinuteRounding rounding;
        TimeSplit split;
    } cases[] = {
        {3600, MinuteRounding::Up, {0, 1, 1}},    {3599, MinuteRounding::Up, {0, 0, 60}},
        {3599, MinuteRounding::Down, {0, 0, 59}}, {90061, MinuteRounding::Down, {1, 1, 1}},
        {-5, MinuteRounding::Down, {0, 0, 0}},    {0, MinuteRounding::Down, {0, 0, 0}},
    };
    for (const auto& each : cases) EXPECT_EQ(splitTime(each.seconds, each.rounding), each.split) << each.seconds;
}

}  // namespace
}  // namespace oblin::test
