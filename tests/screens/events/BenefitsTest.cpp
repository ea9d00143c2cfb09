/*
 * Plays the benefits panel against a sandbox server, with a spending reward, a limited exchange,
 * lost and refused answers, and tabs pressed but dragged away. The tests call open() first, which
 * enters the city and taps the HUD button, then look up the panel and its claim buttons from the
 * nodes now shown. Screen texts are checked beside hero(), the sandbox's record, so a wrong
 * display and a wrong grant show up separately. A canned answer has to be queued with answerNext
 * before the step that sends the request.
 */
#include "LostAnswer.h"
#include "model/activity/Benefits.h"
#include "net/NetworkManager.h"
#include "net/socket/SocketClient.h"
#include "screens/city/HudTag.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/GetBenefitMainLayer.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CFlyingText.h"

namespace oblin::test {
namespace {

constexpr int kClaim = 4702;
constexpr int kDetail = 4701;

class Benefits : public GameTest {
protected:
    // Returns void because a gtest ASSERT may only stand in a void function. A hero changed
    // through prepare is in place before the panel asks for anything.
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity(prepare);
        game.tap(&game.findTag<Button>(HudTag::Benefits)->item());
        ASSERT_TRUE(panel());
    }
    GetBenefitMainLayer* panel() { return game.find<GetBenefitMainLayer>(); }
    // Gathered anew on each call, so an index is a place among the claim buttons shown at that
    // moment.
    std::vector<ClaimButton*> claims() {
        std::vector<ClaimButton*> found;
        for (engine::Node* node : game.shownNodes()) {
            if (auto* claim = dynamic_cast<ClaimButton*>(node)) found.push_back(claim);
        }
        return found;
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(Benefits, GoodsAreExchangedUntilNoneIsLeftAndASpendingRewardIsClaimedOnce) {
    open([](Sandbox::Hero& hero) { hero.rewards.spent = 20; });
    EXPECT_EQ(panel()->currentKind(), 2) << "the first by place";
    ASSERT_EQ(claims().size(), 2u);
    // The 20 spent are enough for the first row and too few for the second.
    EXPECT_TRUE(claims()[0]->isEnabled());
    EXPECT_FALSE(claims()[1]->isEnabled());
    EXPECT_TRUE(game.shows(formatText(text("GET_BENEFIT_MYSELF_TOTAL_COST"), 20, 300)));
    game.screenshot("benefits-spending");
    const int coins = hero().coin;
    // Driver::tap is named outright and settle() comes only after both taps, so the second lands
    // before the first has been worked through. One request and one grant of 1000 must come of the
    // pair.
    game.Driver::tap(claims()[0]->pressable());
    game.Driver::tap(claims()[0]->pressable());
    game.settle();
    EXPECT_EQ(game.sandbox->requests(kClaim).size(), 1u);
    EXPECT_EQ(hero().coin, coins + 1000);
    EXPECT_TRUE(game.find<CFlyingText>());
    EXPECT_FALSE(claims()[0]->isEnabled());

    game.tapText(text("GET_BENEFIT_EXCHANGE"));
    EXPECT_EQ(panel()->currentKind(), 1);
    EXPECT_TRUE(game.shows(formatText(text("GET_BENEFIT_EXCHANGE_LEFT_COUNT"), 2)));
    game.screenshot("benefits-exchange");
    game.tap(claims()[0]->pressable());
    EXPECT_TRUE(game.shows(formatText(text("GET_BENEFIT_EXCHANGE_LEFT_COUNT"), 1)));
    game.tap(claims()[0]->pressable());
    EXPECT_TRUE(game.shows(text("GET_BENEFIT_EXCHANGE_NO_LEFT_COUNT")));
    EXPECT_FALSE(claims()[0]->isEnabled());
    // The 1000 from the spending reward stays, and the two exchanges take 600 between them.
    EXPECT_EQ(hero().coin, coins + 1000 - 600);
    EXPECT_EQ(hero().rewards.exchanges.at(11), 2);

    game.tapText(text("GET_BENEFIT_DAY_TOTAL"));
    EXPECT_TRUE(game.shows("Spend 10 ingots today"));
    game.screenshot("benefits-day-total");
}

TEST_F(Benefits, ALostExchangeIsMadeOnceWhenTriedAgainAndARefusalSaysWhy) {
    open();
    game.tapText(text("GET_BENEFIT_EXCHANGE"));
    loseTheAnswer(
        game, kClaim, [&] { return claims()[0]->pressable(); }, 2);
    EXPECT_TRUE(claims()[0]->isEnabled());

    // Here 4701 is a result code inside the answer; it only happens to equal the kDetail command.
    game.sandbox->answerNext(kClaim, R"({"RES":4701,"T":1})");
    game.tap(claims()[0]->pressable());
    EXPECT_TRUE(game.shows(text("GET_BENEFIT_ERROR_EXCHANGE_COUNT_IS_OVER")));
    EXPECT_TRUE(claims()[0]->isEnabled());
    game.tap(claims()[0]->pressable());
    // Of the lost, the refused and the last attempt, only the last is counted by the server.
    EXPECT_EQ(hero().rewards.exchanges.at(11), 1);
}

TEST_F(Benefits, ALateDetailOfAnotherKindAndAMissingTimeChangeNothingWrong) {
    open();
    // T names the kind an answer belongs to. Kind 2 is shown, so an answer for kind 3 with an
    // empty list must neither print its words nor clear the two rows.
    game.sandbox->answerNext(kDetail, R"({"RES":0,"TIME":5000,"T":3,"EX":"Late|words","L":[]})");
    network().postGetOpenDetailInfo(3);
    game.settle();
    EXPECT_FALSE(game.shows("Late"));
    EXPECT_EQ(claims().size(), 2u);

    // TIME is left out, which has to read as 0, 0, 0 and not as a time kept from before.
    game.sandbox->answerNext(kDetail, R"({"RES":0,"T":1,"EX":"One line only","L":[]})");
    game.tapText(text("GET_BENEFIT_EXCHANGE"));
    EXPECT_TRUE(game.shows("One line only"));
    EXPECT_FALSE(game.shows("Each total is rewarded once."));
    EXPECT_TRUE(game.shows(formatText(text("GET_BENEFIT_LEFT_TIME"), 0, 0, 0)));
    // The countdown must stop at zero instead of running below it.
    game.wait(130);
    EXPECT_TRUE(game.shows(formatText(text("GET_BENEFIT_LEFT_TIME"), 0, 0, 0)));
}

TEST_F(Benefits, APressedTabLightsUntilTheTouchEndsOrIsDragged) {
    open();
    // The picture hangs under the tab that looks selected, so comparing parents tells which tab is
    // lit.
    engine::Node* current = game.findPicture("14501019")->parent();
    const Vec2 exchange = game.findText(text("GET_BENEFIT_EXCHANGE"))->worldBox().center();
    game.press(exchange);
    engine::Node* lit = game.findPicture("14501019")->parent();
    EXPECT_NE(lit, current) << "the pressed tab shows the selected frame";
    EXPECT_EQ(panel()->currentKind(), 2) << "nothing is chosen before the touch ends";

    game.move(exchange + Vec2{0, 40});
    game.release(exchange + Vec2{0, 40});
    game.settle();
    EXPECT_EQ(panel()->currentKind(), 2) << "a dragged touch chooses nothing";
    EXPECT_EQ(game.findPicture("14501019")->parent(), current) << "and puts the pressed tab's frame back";
    // A single detail request in the whole test means the dragged press asked for nothing.
    EXPECT_EQ(game.sandbox->requests(kDetail).size(), 1u);
}

}  // namespace
}  // namespace oblin::test
