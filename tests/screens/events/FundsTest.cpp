/*
 * Buys funds through the confirming question and checks the price, the purchase limit, the wallet
 * and the payout at the end. buy() taps a fund's button and then answers the question, while
 * page() gives the client's count of purchases and hero() the sandbox's. A test has to call open()
 * before either helper that works on the page.
 */
#include "model/activity/Funds.h"
#include "model/player/CPersonalInfo.h"
#include "screens/city/HudTag.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/LimitTimeActivityUILayer.h"
#include "support/Game.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kBuy = 4301;

class Funds : public GameTest {
protected:
    void open() {
        game.startInCity();
        game.tap(&game.findTag<Button>(HudTag::Funds)->item());
        ASSERT_TRUE(page());
    }
    LimitAcitityFundItem* page() { return game.find<LimitAcitityFundItem>(); }
    void buy(int fund, std::string_view answer) {
        // The buttons carry consecutive tags, so funds 0, 1 and 2 are found at 114, 115 and 116.
        game.tap(game.findTag<ClaimButton>(engine::Tag{114 + fund})->pressable());
        game.tapPicture(answer);
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(Funds, AFundIsBoughtAfterTheQuestionUntilItsCountOrTheWalletSaysNo) {
    open();
    EXPECT_TRUE(game.shows(formatText(text("TIME_LIMIT_ACTIVITY_FUND_GAIN_RATE_SMALL"), 0)));
    game.screenshot("funds");
    game.tap(game.findTag<Button>(engine::Tag{111}));
    EXPECT_TRUE(game.shows("Pays back 120 when the funds end"));
    game.screenshot("funds-tip");

    game.tap(game.findTag<ClaimButton>(engine::Tag{114})->pressable());
    EXPECT_TRUE(game.shows(formatText(text("TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_COST_YUANBO_TIP"), 100, 20)));
    game.screenshot("funds-question");
    game.tapPicture(kCancelCaption);
    // Cancelling the question must send nothing at all.
    EXPECT_TRUE(game.sandbox->requests(kBuy).empty());

    buy(0, kOkCaption);
    EXPECT_EQ(player().yuanbao, 100);
    EXPECT_EQ(page()->purchasesOf(0), 1);
    EXPECT_TRUE(game.shows(formatText(text("TIME_LIMIT_ACTIVITY_FUND_GAIN_RATE_SMALL"), 1)));
    game.wait(2);
    buy(0, kOkCaption);
    EXPECT_TRUE(game.shows(text("TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_FULL_COUNT")));
    game.wait(2);
    buy(1, kOkCaption);
    // The 100 left after the first purchase do not cover fund 1.
    EXPECT_TRUE(game.shows(text("TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_YUANBO_NOT_ENOUGH")));
    EXPECT_EQ(hero().yuanbao, 100);
    // The server keys the page's fund 0 as 1, and the two failed attempts added nothing.
    EXPECT_EQ(hero().rewards.fundPurchases, (std::map<int, int>{{1, 1}}));
}

TEST_F(Funds, APurchaseForNoFundOfThePageOnlySaysSo) {
    open();
    // ID 7 matches none of the three funds, so the success is announced but no count may change.
    game.sandbox->answerNext(kBuy, R"({"RES":0,"ID":7,"N":1})");
    buy(2, kOkCaption);
    EXPECT_TRUE(game.shows(text("TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_SUCCESS")));
    for (int fund = 0; fund < 3; ++fund) EXPECT_EQ(page()->purchasesOf(fund), 0) << fund;
}

TEST_F(Funds, TheFundsPayBackWithTheirGainWhenTheyEnd) {
    open();
    buy(0, kOkCaption);
    EXPECT_EQ(hero().yuanbao, 100);
    game.sandbox->advanceClock(std::chrono::hours{24 * 3});
    // To the 100 left in the wallet come the 100 paid in and a gain of 20.
    EXPECT_EQ(hero().yuanbao, 100 + 100 + 20);
    EXPECT_TRUE(hero().rewards.fundPurchases.empty());
}

}  // namespace
}  // namespace oblin::test
