// The click stone by touch, against the sandbox's rules, and its figures from the tables without a window.
#include "engine/draw/Clipping.h"
#include "engine/draw/Sprite.h"
#include "model/activity/ClickStoneRules.h"
#include "model/activity/DianShi.h"
#include "model/player/CPersonalInfo.h"
#include "screens/activity/DianshiLayer.h"
#include "screens/common/Screens.h"
#include "support/Buttons.h"
#include "support/CitySteps.h"
#include "support/PackTest.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

constexpr std::string_view kStrike = "14201003";
constexpr std::string_view kBuyMagic = "14201029";
constexpr std::string_view kTopStone = "14201002";
constexpr std::string_view kNewStone = "14201030";

class ClickStone : public GameTest {
protected:
    // The constructor enters the city and opens the window, so each test begins with it open.
    // Level 12 is past the 11 at which the click stone opens.
    ClickStone() {
        game.startInCity([](Sandbox::Hero& hero) { hero.level = 12; });
        open();
    }
    void open() {
        openScreen(screen::kClickStone);
        game.settle();
    }
    void alter(const std::function<void(Sandbox::Hero&)>& change) { game.sandbox->alterHero(Game::kHeroName, change); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    bool mayStrike() {
        Button* strike = buttonOf(game.findPicture(kStrike));
        // A button that is not found counts as one that may not strike.
        return strike && strike->isEnable();
    }
    // The surface is the picture in the flask's outline, which stands over the liquid.
    float surfaceY() {
        const engine::Node* surface = game.findLast([](engine::Node& node) {
            return dynamic_cast<engine::Sprite*>(&node) && dynamic_cast<engine::StencilNode*>(node.parent()) &&
                   node.parent()->z() == 2;
        });
        // The value lies far outside the flask, so a missing surface fails the comparison and does
        // not crash the test.
        return surface ? surface->y() : -1000;
    }
    void confirmWith(std::string_view button) {
        game.tapPicture(button);
        game.tapPicture(kOkCaption);
    }
    static const DianShi& stone() { return *DianShi::getInstance(); }
};

TEST_F(ClickStone, AStrikeTurnsTheStoneIntoCoinsAndTheFlaskDrainsBeforeTheNextOne) {
    // The flask takes about two seconds to move to its level, so 2.1 seconds see it settled.
    game.wait(2.1);
    EXPECT_TRUE(game.shows("100/100"));
    EXPECT_TRUE(game.shows(text("DIANSHI_COSTMAGIC")));
    // The surface stands at 88 times the fill, less 30: 88 - 30 = 58 when full, and 79.2 - 30 =
    // 49.2 at 90 of 100.
    EXPECT_NEAR(surfaceY(), 58, 0.5) << "a full flask";
    game.screenshot("clickstone-full");

    const int coins = player().coin;
    game.tapPicture(kStrike);
    EXPECT_TRUE(game.shows(text("DIANSHI_UP")));
    EXPECT_TRUE(game.shows("Coins + 240")) << game.shownTexts();
    EXPECT_EQ(player().coin, coins + 240);
    EXPECT_TRUE(game.shows("90/100"));
    EXPECT_FALSE(mayStrike()) << "until the flask has settled";
    // One second is within the flask's move and 2.1 seconds are past it, so the two checks enclose
    // the moment the button comes back.
    game.wait(1);
    EXPECT_FALSE(mayStrike());
    game.wait(1.1);
    EXPECT_TRUE(mayStrike());
    EXPECT_NEAR(surfaceY(), 88 * 0.9f - 30, 0.5);
    // The server counts the strike under the click stone's function id, 304.
    EXPECT_EQ(hero().doneToday.at(304), 1);
}

TEST_F(ClickStone, ARedrawWithinTheMovesOfAnotherEndsAtTheNewLevel) {
    game.wait(2.1);
    game.tapPicture(kStrike);
    game.wait(1);
    // The purchase comes about one second into the strike's two-second move and starts a move of
    // its own. After 1.2 seconds more the first would have ended, yet the button stays off; one
    // further second takes the flask past the end of the second.
    confirmWith(kBuyMagic);
    game.wait(1.2);
    EXPECT_FALSE(mayStrike()) << "the strike's moves were stopped, and with them their end";
    game.wait(1);
    EXPECT_TRUE(mayStrike());
    EXPECT_NEAR(surfaceY(), 58, 0.5);
}

TEST_F(ClickStone, MagicGrowsWhileTheWindowIsOpenAndIsBoughtBackAtItsPrice) {
    alter([](auto& hero) { hero.magic = 45; });
    // The hero is changed behind the client's back, so the window is closed and opened again to
    // fetch the new magic.
    closeScreen(screen::kClickStone);
    open();
    game.wait(2.1);
    game.screenshot("clickstone-half");
    game.wait(8);
    EXPECT_TRUE(game.shows("50/100")) << game.shownTexts();

    game.tapPicture(kBuyMagic);
    EXPECT_TRUE(game.shows(text("DIANSHI_YUANBAO_FALI", 10)));
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows("100/100"));
    // The first purchase of the day costs 10, which leaves 190.
    EXPECT_EQ(hero().yuanbao, 190);
    game.tapPicture(kBuyMagic);
    // With the flask full the tip comes at once, in place of the question that would lead to a
    // purchase.
    EXPECT_TRUE(game.shows(text("MAGIC_IS_FULL_OR_COUNT_IS_ZERO")));
    EXPECT_FALSE(game.shows(text("ADD_MAGIC")));
}

TEST_F(ClickStone, TheFinestStoneIsBoughtOnceAndNotRolledAgain) {
    confirmWith(kTopStone);
    EXPECT_EQ(stone().stoneType, 5);
    // One request is enough: the client takes the new stone from the answer and does not ask for
    // the state again.
    EXPECT_EQ(game.sandbox->requests(2500).size(), 1u) << "the answer itself raises the stone";
    EXPECT_TRUE(game.findPicture("90245"));
    EXPECT_TRUE(game.findPicture("14201008"));
    for (const std::string_view button : {kTopStone, kNewStone}) {
        game.wait(2);
        game.tapPicture(button);
        EXPECT_TRUE(game.shows(text("ALREADY")));
        // The refusal comes before the confirmation, so there is no OK button to press.
        EXPECT_FALSE(game.findPicture(kOkCaption));
    }
    game.tapPicture(kStrike);
    // A strike uses up the fine stone, and the next one is of type 1 again.
    EXPECT_EQ(stone().stoneType, 1);
    EXPECT_TRUE(game.findPicture("90241"));
}

TEST_F(ClickStone, EveryRefusalHasItsTipAndAFailedStrikeMayBeTriedAgain) {
    // Five yuanbao are below the lowest price, 10, and five magic are below the 10 that the strike
    // in the first test cost.
    alter([](auto& hero) {
        hero.yuanbao = 5;
        hero.magic = 5;
    });
    closeScreen(screen::kClickStone);
    open();
    game.wait(2.1);
    game.screenshot("clickstone-empty");
    for (const std::string_view button : {kNewStone, kTopStone, kBuyMagic}) {
        confirmWith(button);
        EXPECT_TRUE(game.shows(text("FACTION_DONATE_ERROR_YUANBAO_NOTENOUGH"))) << button;
        // The three buttons give the same tip, so a pause keeps one button's tip from answering
        // for the next.
        game.wait(2);
    }
    game.tapPicture(kStrike);
    EXPECT_TRUE(game.shows(text("FALI_NOT")));
    // A refused strike must release the button as well, or the window would have to be opened
    // again.
    EXPECT_TRUE(mayStrike());

    // The prepared text replaces the sandbox's next answer to this request, which reaches a
    // refusal that the hero's state would not bring about.
    game.sandbox->answerNext(2503, R"({"RES":2501})");
    confirmWith(kBuyMagic);
    EXPECT_TRUE(game.shows(text("ADD_COUNT_IS_FULL")));
    game.sandbox->answerNext(2504, R"({"RES":77})");
    game.tapPicture(kStrike);
    EXPECT_TRUE(mayStrike()) << "an answer that no code names";
}

using ClickStoneFigures = PackTest;

TEST_F(ClickStoneFigures, PricesPurchasesAndTheFlaskComeFromTheTables) {
    // Two purchases a day at VIP 0, five at VIP 3; the n-th costs 10 n.
    const struct {
        // The purchase in question is the daily number less those left, plus one: at VIP 3 with
        // one left it is 5 - 1 + 1 = 5, so 50. VIP 99 with none left gives 1, not a multiple of
        // ten.
        int vip, left, price;
    } purchases[] = {{0, 2, 10}, {0, 1, 20}, {3, 5, 10}, {3, 1, 50}, {99, 0, 1}};
    for (const auto& [vip, left, price] : purchases) {
        EXPECT_EQ(clickstone::ReturnCostByCount(vip, left), price) << vip << " " << left;
    }
    EXPECT_EQ(clickstone::ReturnRefurbishByCost(clickstone::kRefreshKind), "10");
    EXPECT_EQ(clickstone::priceOf(clickstone::kRefreshKind), 10);
    EXPECT_EQ(clickstone::priceOf(clickstone::kTopStoneKind), 100);
    // Stone 5 yields five times the 240 coins of the first test's strike at the same level.
    EXPECT_EQ(clickstone::coinsOfStrike(12, 5), 1200);
    // A stone or level without a figure gives no value, which callers can tell from a yield of 0
    // coins.
    EXPECT_EQ(clickstone::coinsOfStrike(12, 6), std::nullopt);
    EXPECT_EQ(clickstone::coinsOfStrike(99, 1), std::nullopt);
    EXPECT_EQ(clickstone::magicCost(2), 12);
    for (const auto& [magic, most, fill] : {std::tuple{0, 100, 0.f}, {50, 100, .5f}, {150, 100, 1.f}, {5, 0, 0.f}}) {
        // The fill stays between 0 and 1: 150 of 100 counts as full, and a maximum of 0 gives 0
        // where a plain division would fail.
        EXPECT_EQ(clickstone::flaskFill(magic, most), fill);
    }
}

}  // namespace
}  // namespace oblin::test
