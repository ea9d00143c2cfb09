/*
 * Checks the rank page of a hero twice over: first the layout and text rules as plain function
 * calls, then the whole screen by touch against the sandbox. The rule tests hand a rank row and a
 * reputation to the reputation functions and compare the positions, colours and strings that come
 * back. The touch tests prepare a hero, open the screen through the city function, press buttons
 * of the left column or rows of the right one, and then compare the sandbox's hero with what the
 * three columns show. A test that needs a refusal the sandbox would not give plants the answer
 * before it presses.
 */
#include <climits>
#include "base/Format.h"

#include "engine/text/Label.h"
#include "model/player/CPersonalInfo.h"
#include "model/reputation/RankRow.h"
#include "screens/reputation/XianZhiLeftWidget.h"
#include "screens/reputation/XianZhiMiddleData.h"
#include "screens/reputation/XianZhiMiddleWidget.h"
#include "screens/reputation/XianZhiRightWidget.h"
#include "screens/reputation/XianZhiUILayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/PackTest.h"
#include "ui/WaittingLayer.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kRenown = 113;
constexpr int kSquire = 4000003;
constexpr int kDragon = 4000006;
// Request numbers, not button tags: answerNext takes them to plant the answer to the next
// promotion or claim.
constexpr int kPromote = 2102;
constexpr int kClaim = 2101;
// Line and caption heights are handed to the layout instead of being measured from a font, so the
// expected positions can be worked out by hand.
constexpr float kLine = 18;
constexpr float kCaption = 20;

class RankRules : public PackTest {};

TEST_F(RankRules, ThePageHidesWhatARankDoesNotAskAndMovesTheRestUp) {
    // A height of 0 stands for a part that must be hidden, so no visible part may be expected at
    // exactly 0. The salary caption has no such marker, because its height is compared in all the
    // cases.
    struct Case {
        const char* what;
        RankRow rank;
        int reputation;
        bool required;
        Color standing;
        float coinsY, yueliY, rewardY, salaryCaptionY;
    };
    const GoodsCounts coins{{1, 500}};
    const GoodsCounts both{{1, 500}, {5, 50}};
    const GoodsCounts titles{{kSquire, 1}, {kDragon, 1}};
    // Worked through for the first case: the coins stand at 320 + 18 = 338, the reward at 255 + 36
    // = 291 and the salary caption at 225 + 36 = 261. With ranking and yueli both asked, the same
    // caption sinks to 225 - 18 = 207, and with nothing asked it rises to 225 + 72 + 20 + 22 =
    // 339.
    const Case cases[] = {
        // Ranking hidden: one line up; one cost cell lifts what follows the costs by one more.
        {"coins only, short",
         {.reputation = 20, .cost = coins, .award = titles},
         19,
         true,
         kRed,
         320 + kLine,
         0,
         255 + 2 * kLine,
         225 + 2 * kLine},
        {"exactly enough",
         {.reputation = 20, .cost = coins, .award = titles},
         20,
         true,
         kGreen,
         320 + kLine,
         0,
         255 + 2 * kLine,
         225 + 2 * kLine},
        // Coins and yueli: the yueli line and all below it one line down.
        {"coins and yueli",
         {.reputation = 20, .ranking = 3, .cost = both, .award = titles},
         99,
         true,
         kGreen,
         320,
         300 - kLine,
         255 - kLine,
         225 - kLine},
        // No requirement, no cost, no reward: everything below moves up.
        {"nothing asked", {.reputation = 0}, 0, false, kWhite, 0, 0, 0, 225 + 4 * kLine + kCaption + 22},
    };
    for (const Case& c : cases) {
        const reputation::RankPage page = reputation::layOutPage(c.rank, c.reputation, kLine, kCaption);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(page.reputation.shown, c.required);
        EXPECT_EQ(page.standing.shown, c.required);
        // The colour of a hidden standing is left open, so the white in the last case is never
        // compared.
        if (c.required) {
            EXPECT_EQ(page.standing.color, c.standing);
        }
        // A ranking below 1 means that the rank asks for none.
        EXPECT_EQ(page.ranking.shown, c.rank.ranking >= 1);
        EXPECT_EQ(page.coins.shown, c.coinsY != 0);
        if (c.coinsY != 0) {
            EXPECT_EQ(page.coins.y, c.coinsY);
        }
        EXPECT_EQ(page.yueli.shown, c.yueliY != 0);
        if (c.yueliY != 0) {
            EXPECT_EQ(page.yueli.y, c.yueliY);
        }
        // The caption and the reward line appear together: the caption tells whether there is a
        // reward, the line below it carries the height.
        EXPECT_EQ(page.rewardCaption.shown, c.rewardY != 0);
        if (c.rewardY != 0) {
            EXPECT_EQ(page.reward.y, c.rewardY);
        }
        EXPECT_EQ(page.salaryCaption.y, c.salaryCaptionY);
    }
}

// Of several awarded titles the page has room for one name. Squire and Dragon Friend both have a
// title, so the later one wins, and the unknown id behind them must not blank the line.
TEST_F(RankRules, TheLastRewardTitleIsNamedInItsQualityColour) {
    const reputation::RankPage page =
        reputation::layOutPage({.award = {{kSquire, 1}, {kDragon, 1}, {4999999, 1}}}, 0, kLine, kCaption);
    EXPECT_EQ(page.rewardTitle, kDragon) << "an id without a title is skipped";
    EXPECT_EQ(page.reward.text, "[Dragon Friend]");
    EXPECT_EQ(page.reward.color, (Color{255, 0, 255}));
    // When no awarded id has a title, the whole reward part disappears, caption included.
    EXPECT_EQ(reputation::layOutPage({.award = {{4999999, 1}}}, 0, kLine, kCaption).rewardCaption.shown, false);
}

TEST_F(RankRules, AttributeLabelsSalaryLinesAndTipLines) {
    // There are two labels at most, and their order is not that of the text: the damage bonus
    // comes before the attack although it is written after it. With three attributes the attack is
    // the one left out. Life alone gives no label, and text that is not JSON gives two empty ones.
    const std::pair<const char*, std::array<std::string, 2>> labels[] = {
        {R"({"NORMAL_A":20})", {"Attack +20", ""}},
        {R"({"LIFE":20})", {"", ""}},
        {R"({"NORMAL_A":30,"ADD_HURT":3})", {"Damage +3%", "Attack +30"}},
        {R"({"NORMAL_A":40,"NORMAL_D":40,"MAGIC_A_F":2})", {"Magic +2%", "Defence +40"}},
        {"no attributes", {"", ""}},
    };
    for (const auto& [effects, shown] : labels) EXPECT_EQ(reputation::attributeLabels(effects), shown) << effects;

    // Coins and insight take the first two lines, which leaves one for two kinds of goods; the
    // later one, Wolf Fang, gets it. The flag decides whether that line carries its count.
    const GoodsCounts salary{{1, 300}, {5, 30}, {1000001, 2}, {1000002, 4}};
    EXPECT_EQ(reputation::salaryLines(salary, true),
              (std::array<std::string, 3>{"Coins * 300", "Insight * 30", "Wolf Fang * 4"}));
    EXPECT_EQ(reputation::salaryLines(salary, false)[2], "Wolf Fang");

    const auto tip = reputation::rewardTipLines(4000007);
    // Has to stop the test here, since the lines below index into the result.
    ASSERT_EQ(tip.size(), 6u);
    EXPECT_EQ(tip[0].first, "Crowned");
    EXPECT_EQ(tip[1].first, "Sits the high seat.");
    // Dodge and hit are not written, but take their places; two to a line, the second at byte 21.
    EXPECT_EQ(tip[2].first, std::string(21, ' '));
    // "Life +500" is 9 bytes long, so 12 blanks bring the second attribute to byte 21. The line
    // above is the same padding behind an empty first attribute.
    EXPECT_EQ(tip[3].first, "Life +500" + std::string(12, ' ') + "Attack +50");
    EXPECT_EQ(tip[3].second, kYellow);
    // One more than INT_MAX does not fit an int, so the highest value must yield no next level.
    EXPECT_FALSE(reputation::nextLevel(INT_MAX));
}

class Ranks : public GameTest {
protected:
    // The defaults give an unranked hero with coins enough for the first promotion, which costs
    // 500. The function has to be in the hero's set before the city starts, as the tap that
    // follows goes to it.
    void start(int reputation, int rank = 0, int coins = 1000) {
        game.startInCity([=](Sandbox::Hero& hero) {
            hero.level = 9;
            hero.functions.insert(kRenown);
            hero.reputation = reputation;
            hero.rank = rank;
            hero.coin = coins;
        });
        tapFunction(game, kRenown);
        // A fatal assertion in a helper leaves only the helper; the calling test still runs on.
        ASSERT_TRUE(screen());
    }
    XianZhiUILayer* screen() { return game.find<XianZhiUILayer>(); }
    void press(int tag) { game.tap(&screen()->left().childByTag<Button>(tag)->item()); }
    // Returns a copy of the sandbox's hero, so a value read earlier does not follow later changes
    // and must be fetched again.
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    int pageLevel() { return screen()->middle().page()->level(); }
    XianZhiListWidget* item(int level) { return screen()->right().item(level); }
};

TEST_F(Ranks, OpeningFillsTheThreeColumnsFromTheHerosRank) {
    start(10);
    EXPECT_FALSE(game.find<WaittingLayer>());
    EXPECT_EQ(screen()->left().rankName().text(), "Unranked");
    // The page shows the rank after the hero's own, here 0 + 1. Its standing is red because 10
    // reputation is less than the 20 which the promotion test needs.
    EXPECT_EQ(pageLevel(), 1);
    EXPECT_FALSE(screen()->middle().isChosen());
    EXPECT_EQ(screen()->middle().page()->page().standing.color, kRed);
    EXPECT_EQ(screen()->right().selectedIndex(), 1);
    EXPECT_TRUE(item(0)->isShownReached());
    EXPECT_FALSE(item(1)->isShownReached());
    EXPECT_TRUE(item(1)->isShownSelected());
    game.screenshot("reputation-next-rank");
}

TEST_F(Ranks, TheRewardLineShowsItsTitlesTipAndThePageScrollsToThePetLimit) {
    start(10);
    XianZhiMiddleData* page = screen()->middle().page();
    ASSERT_TRUE(page->rewardLine());
    game.tap(page->rewardLine());
    ASSERT_TRUE(game.find<GameTipsWidget>());
    EXPECT_TRUE(game.shows("Shared a pie with a dragon.")) << game.shownTexts();
    game.screenshot("reputation-reward-tip");
    game.tap({760, 240});
    EXPECT_FALSE(game.find<GameTipsWidget>());

    const Rect view = screen()->middle().list()->worldBox();
    const std::string petLimit = page->page().pet.text;
    // Whole, not cut by the column's lower edge.
    const auto inView = [&] {
        // Looked up anew on each call, because scrolling moves the line. A line that is not found
        // gets an empty box, and the return value is then false before the box matters.
        const engine::Node* line = game.findText(petLimit);
        const Rect box = line ? line->worldBox() : Rect{};
        return line && view.contains(box.origin()) && view.contains({box.right(), box.top()});
    };
    EXPECT_FALSE(inView());
    EXPECT_TRUE(screen()->middle().showsMoreBelow()) << "the cut page says that it scrolls";
    // Heights grow upwards, so this drag pushes the content up by 220 and uncovers what lies
    // below.
    game.drag({view.center().x, view.y + 30}, {view.center().x, view.y + 250}, 20, 10);
    game.wait(1);
    EXPECT_TRUE(inView()) << "the page ends with the pet limit";
    EXPECT_FALSE(screen()->middle().showsMoreBelow());
    game.screenshot("reputation-page-end");
}

TEST_F(Ranks, TheSalaryIsPaidOnceADay) {
    start(10);
    press(XianZhiLeftWidget::kClaimTag);
    // 1000 coins from the start and 100 of salary; the second claim must leave the sum as it is.
    EXPECT_EQ(hero().coin, 1100);
    EXPECT_FALSE(game.find<WaittingLayer>());
    game.wait(2);
    press(XianZhiLeftWidget::kClaimTag);
    EXPECT_TRUE(game.shows(text("XIANZHI_HAVE_TAKEN_SALARY")));
    EXPECT_EQ(hero().coin, 1100);
}

// The hero lacks both reputation and coins at first, and the reputation is reported before the
// coins. Each shortage is then lifted in the sandbox while the screen stays open.
TEST_F(Ranks, PromotionIsRefusedUntilTheHeroQualifiesAndThenAwardsItsTitles) {
    start(10, 0, 100);
    press(XianZhiLeftWidget::kPromoteTag);
    EXPECT_TRUE(game.shows(text("XIANZHI_SHENGWANG_NOT_ENOUGH")));
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.reputation = 20; });
    game.wait(2);
    press(XianZhiLeftWidget::kPromoteTag);
    EXPECT_TRUE(game.shows(text("XIANZHI_NOT_ENOUGH_COINS")));
    EXPECT_EQ(hero().rank, 0);

    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.coin = 900; });
    game.wait(2);
    // Another rank is chosen on purpose: the promotion must still go to rank 1, the hero's next,
    // and not to the rank 4 on display.
    game.tap(item(4));
    EXPECT_TRUE(screen()->middle().isChosen());
    EXPECT_EQ(pageLevel(), 4);
    game.screenshot("reputation-chosen-rank");
    press(XianZhiLeftWidget::kPromoteTag);
    // The message names only the last awarded title, while the hero receives both.
    EXPECT_TRUE(game.shows(formatText("%s%s!!\n%s%s%s", text("XIANZHI_CONGRATULATION_UPGRADE"), "Squire",
                                      text("XIANZHI_CONGRATULATION_GET"), "Dragon Friend",
                                      text("XIANZHI_CONGRATULATION_CALL"))))
        << game.shownTexts();
    EXPECT_EQ(hero().rank, 1);
    EXPECT_EQ(hero().coin, 400);
    EXPECT_EQ(hero().titles, (std::set{kSquire, kDragon}));
    EXPECT_EQ(screen()->left().rankName().text(), "Squire");
    // A promotion drops the choice, so page and list return to the next rank, now 1 + 1 = 2.
    EXPECT_FALSE(screen()->middle().isChosen());
    EXPECT_EQ(pageLevel(), 2);
    EXPECT_EQ(screen()->right().selectedIndex(), 2);
    EXPECT_TRUE(item(1)->isShownReached());
    EXPECT_FALSE(item(4)->isShownSelected());
    game.screenshot("reputation-promoted");
}

// A second touch must not work as a switch that takes the choice back.
TEST_F(Ranks, TouchingTheChosenRankAgainKeepsItChosen) {
    start(10);
    game.tap(item(3));
    game.tap(item(3));
    EXPECT_TRUE(item(3)->isShownSelected());
    EXPECT_FALSE(item(1)->isShownSelected());
    EXPECT_EQ(screen()->right().selectedIndex(), 3);
    EXPECT_EQ(pageLevel(), 3);
}

TEST_F(Ranks, EachRefusalHasItsTipAndAnUnreadableAnswerShowsNothing) {
    start(10);
    // The result 2 is told apart by its second number, while 3 speaks for itself. The same 3 means
    // a full bag when it answers a claim, so the codes belong to the request.
    const std::pair<const char*, const char*> answers[] = {
        {R"({"RES":2,"I":5})", "XIANZHI_NOT_ENOUGH_YUELI"},
        {R"({"RES":2,"I":7})", "XIANZHI_NULL"},
        {R"({"RES":3})", "XIANZHI_RANKING_NOT_FIT"},
    };
    for (const auto& [answer, tip] : answers) {
        game.sandbox->answerNext(kPromote, answer);
        press(XianZhiLeftWidget::kPromoteTag);
        EXPECT_TRUE(game.shows(text(tip))) << answer;
        game.wait(2);
    }
    game.sandbox->answerNext(kClaim, R"({"RES":3})");
    press(XianZhiLeftWidget::kClaimTag);
    EXPECT_TRUE(game.shows(text("XIANZHI_BAG_FULL")));
    game.wait(2);
    // An answer without a result must still take the waiting layer away, or the screen would stay
    // covered, and it must not count as a promotion.
    game.sandbox->answerNext(kPromote, "{}");
    press(XianZhiLeftWidget::kPromoteTag);
    EXPECT_FALSE(game.find<WaittingLayer>());
    EXPECT_EQ(pageLevel(), 1);
    EXPECT_EQ(hero().rank, 0);
}

}  // namespace
}  // namespace oblin::test
