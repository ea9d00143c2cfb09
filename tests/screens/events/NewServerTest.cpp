/*
 * Checks the new server events, first through the panel and then on the table rows alone. The
 * panel tests give the hero some progress, open the panel from a HUD button, pick a kind by its
 * tab and claim rows, watching the tab's glow and the HUD dot go out as rows are used up.
 * NewServerRules tests read the table without any screen and pin the tab order, the clearing of a
 * kind and the reckoning of a fund's gain.
 */
#include "LostAnswer.h"
#include "model/activity/NewServerRows.h"
#include "net/NetworkManager.h"
#include "net/socket/SocketClient.h"
#include "screens/city/HudTag.h"
#include "screens/common/Hints.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/EventFrame.h"
#include "screens/events/NewServerUiLayer.h"
#include "support/Game.h"
#include "support/PackTest.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kClaim = 3902;

class NewServer : public GameTest {
protected:
    // The HUD button is a parameter because the ordinary events and the VIP benefits open the same
    // panel class.
    void open(HudTag button, const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity(prepare);
        game.tap(&game.findTag<Button>(button)->item());
        ASSERT_TRUE(panel());
    }
    NewServerUiLayer* panel() { return game.find<NewServerUiLayer>(); }
    // Drags the tabs until the kind's is well in view: those outside the list are hidden.
    void showKind(int kind) {
        constexpr float kListBottom = 50;
        constexpr float kListTop = 400;
        const engine::Node* tab = panel()->tabOf(kind);
        // Four drags are the limit, so a tab that never comes into view ends the loop and fails
        // the checks that follow instead of hanging the test.
        for (int drags = 0; drags < 4; ++drags) {
            const float y = tab->worldBox().center().y;
            // A tab must lie 45 inside both edges, so its centre has to be between 95 and 355
            // before it is tapped.
            if (tab->isVisible() && y > kListBottom + 45 && y < kListTop - 45) break;
            // A centre at 380 is past 355, so the drag runs from 310 to 140. One at 60 gets the
            // opposite drag, from 140 to 310, as does a hidden tab anywhere below 355.
            const float by = y >= kListTop - 45 ? -170 : 170;
            game.drag({129, 225 - by / 2}, {129, 225 + by / 2});
            game.wait(1);
        }
        game.tap(tab->worldBox().center());
    }
    // Of the rows shown, top down.
    std::vector<ClaimButton*> claims() {
        std::vector<ClaimButton*> found;
        for (engine::Node* node : game.shownNodes()) {
            if (auto* claim = dynamic_cast<ClaimButton*>(node)) found.push_back(claim);
        }
        return found;
    }
    bool hudDot() { return hasHint(game.findTag<Button>(HudTag::NewServer), kDotHint); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(NewServer, ARowThatIsReachedIsClaimedAndItsKindStopsGlowing) {
    // These stars put the first two rows of kind 4 within reach and leave the third out, so one
    // claim there must not clear the kind.
    open(HudTag::NewServer, [](Sandbox::Hero& hero) { hero.stars = {{101, 3}, {102, 3}, {103, 3}}; });
    EXPECT_TRUE(hudDot());
    EXPECT_EQ(panel()->selectedKind(), 1);
    EXPECT_TRUE(panel()->tabOf(4)->hasEffect() && panel()->tabOf(3)->hasEffect());
    EXPECT_FALSE(panel()->tabOf(1)->hasEffect());

    // Fight power: the first row is reached, the others are not.
    showKind(3);
    EXPECT_EQ(panel()->selectedKind(), 3);
    ASSERT_EQ(claims().size(), 3u);
    EXPECT_FALSE(claims()[1]->isEnabled());
    game.tap(claims()[0]->pressable());
    EXPECT_TRUE(claims()[0]->isTaken());
    // Kind 3 had a single row to claim, so its glow goes out, while the HUD dot stays for kind 4.
    EXPECT_FALSE(panel()->tabOf(3)->hasEffect());
    EXPECT_TRUE(hudDot());

    showKind(4);
    EXPECT_EQ(panel()->selectedKind(), 4);
    ASSERT_EQ(claims().size(), 3u);
    EXPECT_TRUE(claims()[0]->isEnabled() && claims()[1]->isEnabled());
    EXPECT_FALSE(claims()[2]->isEnabled());
    const int coins = hero().coin;
    // Twice at once: the answer, handled as soon as it comes, may have renewed the row before the second.
    const Vec2 claim = claims()[0]->pressable()->worldBox().center();
    game.Driver::tap(claim);
    game.Driver::tap(claim);
    game.settle();
    // One request came from the row of kind 3 and one from the two taps here.
    EXPECT_EQ(game.sandbox->requests(kClaim).size(), 2u);
    EXPECT_EQ(hero().coin, coins + 1500);
    EXPECT_TRUE(claims()[0]->isTaken());
    // The second row can still be claimed, so the tab keeps its glow.
    EXPECT_TRUE(panel()->tabOf(4)->hasEffect());
    game.wait(3);
    game.tap(Vec2{504 - 265 + 300 - 89, 190 + 54});
    EXPECT_TRUE(game.find<GameTipsWidget>());
    game.screenshot("new-server-rows");

    game.tap(Vec2{700, 420});
    game.tap(claims()[1]->pressable());
    EXPECT_FALSE(panel()->tabOf(4)->hasEffect());
    // With the last reachable row claimed, no kind is left to light the dot.
    EXPECT_FALSE(hudDot());
}

TEST_F(NewServer, TheGearRaceCountsTheBestReinforcedPieceCarried) {
    open(HudTag::NewServer, [](Sandbox::Hero& hero) {
        // The bag needs two cells before the second can be filled. The piece is only carried
        // there, not worn, and still has to count.
        hero.bag.resize(2);
        hero.bag[1] = {.goods = 1100041, .count = 1, .piece = 500, .level = 12};
    });
    EXPECT_EQ(panel()->selectedKind(), 1);
    EXPECT_TRUE(panel()->tabOf(1)->hasEffect());
    ASSERT_EQ(claims().size(), 3u);
    EXPECT_TRUE(claims()[0]->isEnabled()) << "level 12 reaches the first mark";
    EXPECT_FALSE(claims()[1]->isEnabled());
}

TEST_F(NewServer, TheVipBenefitsHaveOneTabAndNoArrows) {
    open(HudTag::VipBenefits, [](Sandbox::Hero& hero) { hero.vip = 5; });
    EXPECT_EQ(panel()->selectedKind(), kVipBenefitKind);
    // The row of the hero's own level and that of the next are both listed.
    EXPECT_TRUE(game.shows(formatText(text("NEWSERVER_ACTIVITY_VIP"), 5)));
    EXPECT_TRUE(game.shows(formatText(text("NEWSERVER_ACTIVITY_VIP"), 6)));
    // The caption of an ordinary kind must be missing, since the VIP view has a tab of its own.
    EXPECT_FALSE(game.shows(text("NEWSERVER_ACTIVITY_PVE")));
    game.screenshot("new-server-vip");
    ASSERT_FALSE(claims().empty());
    game.tap(claims()[0]->pressable());
    // The first button of a VIP 5 hero claims row 6005.
    EXPECT_TRUE(hero().rewards.eventRows.contains(6005));
}

TEST_F(NewServer, ALostClaimCanBeMadeAgainAndARefusalSaysWhy) {
    open(HudTag::NewServer, [](Sandbox::Hero& hero) { hero.stars = {{101, 3}}; });
    showKind(4);
    loseTheAnswer(
        game, kClaim, [&] { return claims()[0]->pressable(); }, 2);
    EXPECT_TRUE(claims()[0]->isEnabled());

    game.sandbox->answerNext(kClaim, R"({"RES":3903,"ID":401})");
    game.tap(claims()[0]->pressable());
    EXPECT_TRUE(game.shows(text("NEWSERVER_ACTIVITY_ERROR_3903")));
    EXPECT_TRUE(claims()[0]->isEnabled());
}

TEST_F(NewServer, AnswersForOtherKindsOrRowsChangeNothingShown) {
    open(HudTag::NewServer, [](Sandbox::Hero& hero) { hero.stars = {{101, 3}}; });
    showKind(4);
    const std::string shownTime = panel()->childByTag<engine::Label>(engine::Tag{99})->text();
    // The request always asks for kind 4, but the canned answer may name another kind in T, which
    // is what these cases need. Queuing comes before posting, because the next 3900 request takes
    // the answer.
    const auto answer = [&](const char* json) {
        game.sandbox->answerNext(3900, json);
        network().postNewServerGetActivityInfo(4);
        game.settle();
    };
    // A kind that the table lacks, and one that is not shown.
    answer(R"({"RES":0,"T":99,"TIME":5,"L":[{"ID":401,"CT":2,"NUM":0,"SUR":0}]})");
    answer(R"({"RES":0,"T":1,"TIME":60,"L":[{"ID":101,"CT":0,"NUM":0,"SUR":3}]})");
    // Neither time, 5 for an unknown kind nor 60 for kind 1, may replace the one shown for kind 4.
    EXPECT_EQ(panel()->childByTag<engine::Label>(engine::Tag{99})->text(), shownTime);
    // Rows of no kind, and of another.
    answer(R"({"RES":0,"T":4,"TIME":60,"L":[{"ID":777,"CT":2,"NUM":0,"SUR":0},{"ID":101,"CT":2,"NUM":0,"SUR":0}]})");
    // Here T fits the shown kind but the rows do not: 777 is unknown and 101 belongs elsewhere.
    // The first row must remain open to claim.
    EXPECT_TRUE(claims()[0]->isEnabled());
    EXPECT_FALSE(claims()[0]->isTaken());
}

using NewServerRules = PackTest;

TEST_F(NewServerRules, TheLastKindLeadsTheTabsAndTheVipBenefitsHaveNone) {
    // Kind 7 is put in front and the others follow in rising order; 6 is absent from the ordinary
    // tabs.
    EXPECT_EQ(NewServerRows::readDataFromTable(false).tabOrder(false), (std::vector{7, 1, 2, 3, 4, 5}));
    EXPECT_EQ(NewServerRows::readDataFromTable(true).tabOrder(true), (std::vector{kVipBenefitKind}));
}

TEST_F(NewServerRules, AKindIsClearedOnlyWhenNoRowIsLeftToClaim) {
    NewServerRows rows = NewServerRows::readDataFromTable(false);
    // findRow()'s result is used without a check, so set() may only be given ids that the table
    // holds.
    const auto set = [&](int id, int state, int gifts) {
        rows.findRow(id)->claimState = state;
        rows.findRow(id)->giftsLeft = gifts;
    };
    set(401, kNewServerClaimable, -1);
    set(402, kNewServerClaimable, -1);
    set(403, kNewServerClaimable, 0);
    // Claiming 401 leaves 402 claimable. Its gift count of -1 does not mean that none is left, as
    // the 0 of 403 does.
    EXPECT_EQ(rows.checkFlagIsAvailableByUid(401), std::nullopt) << "402 is still there";
    EXPECT_EQ(rows.checkFlagIsAvailableByUid(402), 4) << "403 has no gift left";
    // The call does more than check: it marks the given row as taken, and the second result
    // depends on the first call having done so.
    EXPECT_EQ(rows.findRow(402)->claimState, kNewServerTaken);
    // An unknown id gives the same empty result as a kind with rows left, so a caller cannot tell
    // the two apart.
    EXPECT_EQ(rows.checkFlagIsAvailableByUid(12345), std::nullopt);
}

TEST_F(NewServerRules, AFundsGainIsReckonedWithoutOverflow) {
    EXPECT_EQ(fundGain(100, 20), 20);
    // 333 at 30 percent is 99.9, and the fraction is dropped.
    EXPECT_EQ(fundGain(333, 30), 99);
    // The product of 300,000,000,000 and even the result of 3,000,000,000 exceed a 32-bit int, so
    // both need a wider type.
    EXPECT_EQ(fundGain(2'000'000'000, 150), 3'000'000'000LL);
}

}  // namespace
}  // namespace oblin::test
