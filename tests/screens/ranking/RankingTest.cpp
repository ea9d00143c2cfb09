/*
 * Drives the ranking screen by touch against the sandbox, then checks the rules behind it on rows
 * and pages built by hand. The screen tests start with the list already open and its first page
 * asked for, and they compare the recorded requests with the rows that appear. Lists load in pages
 * of ten as they are dragged, and a page counts only while its own list is shown. The rule tests
 * need no screen: they call the functions that turn a row into column texts, choose the pages to
 * ask for and find the player's own tower score.
 */
#include "model/ranking/RankingRules.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "screens/ranking/RankListBoxWidget.h"
#include "screens/ranking/RankingListUILayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

using enum RankingList;

constexpr int kRankingsFunction = 112;
// Request 28 serves several lists and says which under `T`, with the first rank wanted under `F`.
// The tower has request 4407 to itself and so sends `F` alone.
constexpr int kRanking = 28;
constexpr int kTower = 4407;

class Rankings : public GameTest {
protected:
    // The function is given to the hero before he enters, so that its button is there to tap.
    // Fatal assertions cannot be used in a constructor, which is why the tests themselves begin by
    // asserting that the screen is open.
    Rankings() {
        game.startInCity([](sandbox::Hero& hero) {
            hero.level = 12;
            hero.functions.insert(kRankingsFunction);
        });
        tapFunction(game, kRankingsFunction);
    }

    RankingListUILayer* screen() { return game.find<RankingListUILayer>(); }
    // Whole bodies in the order they were sent, so the tests pin down the exact text of a request,
    // including the order of its keys.
    std::vector<std::string> bodies(int command) {
        std::vector<std::string> sent;
        for (const auto& request : game.sandbox->requests(command)) sent.push_back(request.body);
        return sent;
    }
    // Drags the list up by so many points, in one slow motion.
    void dragUp(float points) {
        const Vec2 from = screen()->toWorld({399, 90});
        game.drag(from, from + Vec2(0, points), 30, 5);
        // Lets the page that the drag asked for arrive before the caller counts rows.
        game.settle();
    }
    // Null when the item at that index is not a ranking row.
    RankListBoxWidget* row(int index) {
        return dynamic_cast<RankListBoxWidget*>(screen()->list()->getItemObjectAtIndex(index));
    }
};

// Page n begins at rank 10 * (n - 1) + 1, so three pages ask from 1, 11 and 21.
TEST_F(Rankings, OpensOnFightPowerAndLoadsPagesAsTheListIsDragged) {
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->rowCount(), 10);
    EXPECT_EQ(bodies(kRanking), std::vector<std::string>{R"({"T":0,"F":1})"});
    game.screenshot("rankings-power");

    dragUp(200);
    EXPECT_EQ(screen()->rowCount(), 20);
    dragUp(380);
    dragUp(380);
    // Two long drags may reach past the third page, so this is a lower bound, as is the number of
    // requests below.
    EXPECT_GE(screen()->rowCount(), 30);
    const auto sent = bodies(kRanking);
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[1], R"({"T":0,"F":11})");
    EXPECT_EQ(sent[2], R"({"T":0,"F":21})");
    // Every row in the order of its rank, none twice.
    for (int index = 0; index < screen()->rowCount(); ++index) {
        EXPECT_EQ(row(index)->labelAt(0)->text(), std::to_string(index + 1));
    }
}

// Columns count from 0: the name is column 1 and the guild column 4. A long text keeps all its
// words and is scaled to fit, so both its content and its drawn size are checked.
TEST_F(Rankings, LongNamesAndGuildsReadWholeInsideTheirColumns) {
    ASSERT_TRUE(screen());
    const std::string name = "Grimwald the Unyielding Stormcaller";
    const std::string guild = "Ironwood Vanguard of the Eastern Marches";
    RankListBoxWidget* shown = nullptr;
    for (int index = 0; index < screen()->rowCount() && !shown; ++index) {
        if (row(index)->labelAt(1)->text() == name) shown = row(index);
    }
    ASSERT_TRUE(shown) << "the sample's long name stands whole in a row";
    EXPECT_EQ(shown->labelAt(4)->text(), guild);
    // Each inside its column and the row, and no smaller than can be read.
    for (const auto& [column, width] : {std::pair{1, 140.f}, std::pair{4, 130.f}}) {
        const engine::Label* words = shown->labelAt(column);
        // The width of the label is unscaled, so it is multiplied by the scale to get what is
        // drawn; half a point is allowed for rounding.
        EXPECT_LE(words->width() * words->scaleX(), width + 0.5f) << words->text();
        EXPECT_LE(words->height() * words->scaleY(), shown->height() + 0.5f) << words->text();
        EXPECT_GE(words->scaleX(), 0.6f) << words->text();
    }
    EXPECT_EQ(row(0)->labelAt(0)->scaleX(), 1) << "short words keep their size";
    game.screenshot("rankings-long-names");
}

TEST_F(Rankings, TheTowerHasItsOwnColumnsAndThePlayerOutsideSeesIt) {
    ASSERT_TRUE(screen());
    game.tapPicture("9805499");
    game.settle();
    EXPECT_EQ(screen()->shownList(), Tower);
    EXPECT_EQ(bodies(kTower), std::vector<std::string>{R"({"F":1})"});
    // One column head belongs to the tower alone and the other to the lists that are not the
    // tower, so one must be there and the other gone; the check after the change to levels is the
    // reverse.
    EXPECT_TRUE(game.findPicture("9805500") && !game.findPicture("9805279"));
    // The hero has climbed nothing: he is out of the list, and so is his value.
    EXPECT_TRUE(game.findText(text("RANKING_OUT_RANK")));
    EXPECT_TRUE(game.shows("Floor 3"));
    game.screenshot("rankings-tower");

    dragUp(200);
    EXPECT_EQ(bodies(kTower).back(), R"({"F":11})");

    game.tapPicture("9805298");
    game.settle();
    EXPECT_EQ(screen()->shownList(), Level);
    // Back to a single page: the rows loaded by dragging the tower do not carry over into the next
    // list.
    EXPECT_EQ(screen()->rowCount(), 10);
    EXPECT_TRUE(game.findPicture("9805279") && !game.findPicture("9805500"));
    // The level column's head is the guild's larger word; here it stands as high as the other heads.
    const engine::Node* levelHead = game.findPicture("9805164");
    ASSERT_TRUE(levelHead && game.findPicture("9805282"));
    EXPECT_NEAR(levelHead->height() * levelHead->scaleY(), game.findPicture("9805282")->height(), 0.5f);
    game.screenshot("rankings-level");
}

// Two lists are chosen in a row with no settling in between, so the answer for the first arrives
// when the second is already shown.
TEST_F(Rankings, APageOfAListNoLongerShownIsDropped) {
    ASSERT_TRUE(screen());
    // Taken by the next request 28, which is the one for reputation; the level list that follows
    // gets the sandbox's ordinary answer.
    game.sandbox->answerNext(kRanking, R"({"RES":0,"T":3,"ME":0,"FS":[{"P":1,"V":5,"ID":1,"NA":"Late"}]})");
    screen()->onReputationButtonDown();
    screen()->onLevelButonDown();
    game.settle();
    // The late reputation page is not the level list's; the level page still takes its place.
    EXPECT_FALSE(game.shows("Late"));
    EXPECT_EQ(screen()->shownList(), Level);
    EXPECT_EQ(screen()->rowCount(), 10);
}

TEST_F(Rankings, ARowOffersTheContactMenuInsideTheWindowExceptInTheTournament) {
    ASSERT_TRUE(screen());
    // The lowest row in view: the menu would hang below the window.
    game.tap(row(7));
    auto* menu = game.find<ContactPlayerWidget>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->uid(), row(7)->uid());
    // The menu's own origin in world coordinates. With y at 0 or more it does not hang below the
    // window, and its right edge must stay within the width of 800.
    const Vec2 corner = menu->toWorld({});
    EXPECT_GE(corner.y, 0);
    EXPECT_LE(corner.x + ContactPlayerWidget::kSize.width, 800);
    game.screenshot("rankings-contact-menu");
    // A tap beside the menu closes it, which also clears the way for the tournament check.
    game.tap(screen()->toWorld({700, 300}));
    EXPECT_FALSE(game.find<ContactPlayerWidget>());

    game.tapPicture("9805300");
    game.settle();
    // Makes sure there is a row to tap; with an empty list the missing menu would prove nothing.
    ASSERT_GT(screen()->rowCount(), 0);
    game.tap(row(0));
    EXPECT_FALSE(game.find<ContactPlayerWidget>());

    // The close button leaves.
    game.tap(screen()->childByTag(RankingListUILayer::kCloseTag));
    EXPECT_FALSE(screen());
}

class RankingRules : public PackTest {};

// The fourth and sixth columns depend on the list: class and camp in most, floor and fight power
// in the tower. An empty guild or camp 0 becomes a dash, while the unknown class 7 and the unknown
// floor 999 leave their column empty. The name "%s%n" must come out unchanged, so it may not be
// used as a format. Fields not named in a case keep their defaults, hence the score of -1 in the
// last row.
TEST_F(RankingRules, ColumnsShowDashesForNoGuildOrCampAndNothingForAnUnknownClass) {
    struct Case {
        PlayerRankingInfo row;
        RankingList list;
        ranking::RowTexts shown;
    };
    const Case cases[] = {
        {{.rank = 1, .value = 900, .name = "Ash", .occupation = 1, .guildName = "", .camp = 0},
         FightPower,
         {"1", "Ash", "900", text("ROLE_INFO_OCCU_1"), "-", "-"}},
        {{.rank = 12, .value = 30, .name = "Bryn", .occupation = 7, .guildName = "Dusk", .camp = 2},
         Level,
         {"12", "Bryn", "30", "", "Dusk", text("CAMPSELECT_NAME_2")}},
        {{.rank = 3, .name = "%s%n", .guildName = "", .floorId = 3, .towerScore = 50, .fightPower = 77},
         Tower,
         {"3", "%s%n", "50", "Floor 3", "-", "77"}},
        {{.rank = 4, .name = "Cor", .floorId = 999}, Tower, {"4", "Cor", "-1", "", "-", "0"}},
    };
    for (const Case& row : cases) EXPECT_EQ(ranking::rowTexts(row.row, row.list), row.shown) << row.row.name;
}

// The first number is the last page already asked for and the second the page wanted: from 1 to 4
// gives 2, 3 and 4, and equal numbers give nothing.
TEST_F(RankingRules, PagesAreAskedInOrderAndOnlyForTheShownList) {
    EXPECT_EQ(ranking::pagesToAsk(1, 2), std::vector<int>{2});
    EXPECT_EQ(ranking::pagesToAsk(1, 4), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(ranking::pagesToAsk(3, 3).empty());
    EXPECT_TRUE(ranking::belongsTo({.list = Level}, Level));
    EXPECT_FALSE(ranking::belongsTo({.list = Reputation}, Level));
    EXPECT_FALSE(ranking::belongsTo({.list = None}, Level));
    // The score is found by the player's own rank among the loaded rows: rank 2 finds 7.
    EXPECT_EQ(
        ranking::ownTowerScore({.ownRank = 2, .rows = {{.rank = 1, .towerScore = 9}, {.rank = 2, .towerScore = 7}}}),
        7);
    // Rank 12 is not among the rows, so the score falls back to 0.
    EXPECT_EQ(ranking::ownTowerScore({.ownRank = 12, .rows = {{.rank = 1, .towerScore = 9}}}), 0);
}

}  // namespace
}  // namespace oblin::test
