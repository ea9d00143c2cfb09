/*
 * Checks the gem draw screen, where tokens or yuanbao buy goods that fly to the bag and are
 * written into two lists. A draw goes from a kind button to the sandbox, which rolls the goods and
 * records them in the hero's workshop; the answer then starts the disc and the flights. The right
 * list takes all goods, the left one only rare ones, and both are filled from the server's record
 * when the screen opens. Timing matters, as the show goes on after the counts have changed. A last
 * test looks up goods by id without a screen.
 */
#include <set>

#include "model/equipment/DrawnGoods.h"
#include "model/equipment/GemInfo.h"
#include "sandbox/features/Bag.h"
#include "screens/bag/GemsTab.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/Screens.h"
#include "screens/gems/ElasticUI.h"
#include "screens/gems/GemUiLayer.h"
#include "support/Game.h"
#include "support/LostAnswer.h"
#include "support/PackTest.h"
#include "ui/kit/UiListBox.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

constexpr int kDrawCommand = 3001;
constexpr int kGemFunction = 306;
enum Kind { kCopper = 0, kSilver = 1, kGold = 2, kStar = 3 };
// Indexed by Kind, so the order here must follow that enum.
constexpr int kTokens[] = {1000021, 1000022, 1000023, 1000024};
// Seconds that a show of one good takes, from the answer to the goods at the bag button.
constexpr double kShowOfOne = 3.5;

class GemDraw : public GameTest {
protected:
    using Tag = GemUiLayer::Tag;

    // Two copper tokens and one silver; none of gold or star.
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.insert(kGemFunction);
            hero.level = 12;
            sandbox::putIntoBag(hero, kTokens[kCopper], 2);
            sandbox::putIntoBag(hero, kTokens[kSilver], 1);
            if (prepare) prepare(hero);
        });
        reopen();
    }
    // Needs the city in front, so a test that opens the screen a second time closes the first one
    // beforehand. A failed ASSERT here ends only this helper and not the test that called it.
    void reopen() {
        ASSERT_TRUE(openScreen(screen::kGemDraw));
        game.settle();
        ASSERT_TRUE(screen());
    }
    GemUiLayer* screen() { return game.find<GemUiLayer>(); }
    void press(engine::Node* node) {
        // A cast of a null node gives null as well, so a button that was not found fails here and
        // is not dereferenced.
        auto* button = dynamic_cast<Button*>(node);
        ASSERT_TRUE(button);
        game.tap(&button->item());
    }
    void drawKind(int kind) { press(screen()->kindButton(kind)); }
    // Reads the number as drawn on the button's badge, while tokensOnServer counts the bag in the
    // sandbox. Comparing the two shows whether the screen has followed the server.
    std::string heldShown(int kind) {
        engine::Node* badge = screen()->kindButton(kind)->childByTag(static_cast<int>(Tag::Badge));
        return badge->childByTag<engine::Label>(static_cast<int>(Tag::Count))->text();
    }
    int tokensOnServer(int kind) { return sandbox::countInBag(game.sandbox->hero(Game::kHeroName), kTokens[kind]); }
    // Returns a copy, so a result held by a test does not change with later draws.
    std::vector<sandbox::GemDraw> serverDraws() { return game.sandbox->hero(Game::kHeroName).workshop.gemDraws; }
    // Goods on their way to the bag button.
    int flying() {
        int count = 0;
        for (engine::Node* child : screen()->children())
            count += child->z() == 1 && child->runningActionCount() > 0 ? 1 : 0;
        return count;
    }
    // Both lists carry buttons with the same tags, so the tag alone is not enough. The search
    // climbs from each candidate through its parents and takes it only if this list is among them.
    void pressList(ElasticUI* list, ElasticUI::Tag tag) {
        engine::Node* found = game.findLast([&](engine::Node& node) {
            if (node.tag() != static_cast<int>(tag) || !dynamic_cast<Button*>(&node)) return false;
            for (const engine::Node* up = node.parent(); up; up = up->parent()) {
                if (up == list) return true;
            }
            return false;
        });
        press(found);
    }
};

TEST_F(GemDraw, TokensDrawAndTheGoodsFlyIntoTheBagAndBothLists) {
    open();
    EXPECT_EQ(heldShown(kCopper), "2");
    EXPECT_EQ(heldShown(kSilver), "1");
    EXPECT_EQ(heldShown(kGold), "0");
    game.screenshot("gem-draw-idle");
    const int before = screen()->rightList()->rowCount();

    drawKind(kCopper);
    // The count falls as soon as the answer is in, before the goods have flown.
    EXPECT_EQ(heldShown(kCopper), "1");
    EXPECT_EQ(tokensOnServer(kCopper), 1);
    ASSERT_EQ(serverDraws().size(), 1U) << "the sandbox rolled one good and kept it";
    EXPECT_TRUE(screen()->isDiscRunning());
    // Long enough for the flight to have begun and too short for the show to have ended.
    game.wait(1.2);
    EXPECT_GT(flying(), 0);
    game.wait(kShowOfOne);
    EXPECT_FALSE(screen()->isDiscRunning());
    EXPECT_EQ(screen()->rightList()->rowCount(), before + 1) << "the right list takes every good";
    EXPECT_EQ(flying(), 0);
}

TEST_F(GemDraw, WithoutTokensThePriceIsAskedAndPaidInYuanbao) {
    open();
    drawKind(kGold);
    EXPECT_TRUE(game.sandbox->requests(kDrawCommand).empty()) << "nothing before the player agrees";
    EXPECT_TRUE(game.shows(text("GEM_LAB_13")));
    game.screenshot("gem-draw-price");
    game.tapPicture(kOkCaption);
    const auto hero = game.sandbox->hero(Game::kHeroName);
    // The gold kind costs 45 yuanbao and gives five goods for one draw.
    EXPECT_EQ(hero.yuanbao, 200 - 45);
    EXPECT_EQ(hero.workshop.gemDraws.size(), 5U);
}

TEST_F(GemDraw, TooFewYuanbaoIsSaidAndNothingIsTaken) {
    // Lower than the price of a star draw. The question still comes up, and the refusal follows
    // only after OK.
    open([](Sandbox::Hero& hero) { hero.yuanbao = 10; });
    drawKind(kStar);
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("XIANZHI_NOT_ENOUGH_YB")));
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 10);
    EXPECT_TRUE(serverDraws().empty());
    EXPECT_FALSE(screen()->isDiscRunning());
}

TEST_F(GemDraw, RefusalsAndALostAnswerLeaveTheCountsAndTheServerAsTheyWere) {
    open();
    for (const char* answer : {R"({"RES":1})", R"({"RES":2})", R"({"RES":3001})", R"({"RES":77})"}) {
        game.sandbox->answerNext(kDrawCommand, answer);
        drawKind(kCopper);
        EXPECT_EQ(heldShown(kCopper), "2") << answer;
        EXPECT_FALSE(screen()->isDiscRunning()) << answer;
        // A pending flag left standing would block the next draw, so it is checked after each
        // refusal along with the disc.
        EXPECT_FALSE(screen()->isDrawPending()) << answer;
        game.wait(1);
        EXPECT_EQ(flying(), 0) << answer;
    }
    loseTheAnswer(game, kDrawCommand, [this] { drawKind(kCopper); });
    EXPECT_EQ(heldShown(kCopper), "2");
    EXPECT_EQ(tokensOnServer(kCopper), 2);
    EXPECT_TRUE(serverDraws().empty());
}

TEST_F(GemDraw, ASecondDrawDuringTheShowStartsItAfresh) {
    open([](Sandbox::Hero& hero) { sandbox::putIntoBag(hero, kTokens[kStar], 2); });
    drawKind(kStar);
    game.wait(1.5);
    game.screenshot("gem-draw-bursting");
    drawKind(kStar);
    // Ten goods for each star draw. The second draw cuts the first one's show short but loses none
    // of its goods on the server.
    EXPECT_EQ(serverDraws().size(), 20U);
    EXPECT_TRUE(screen()->isDiscRunning());
    // Ample time for the second show to end. Goods left over from the interrupted one would still
    // be counted by flying().
    game.wait(30);
    EXPECT_FALSE(screen()->isDiscRunning());
    EXPECT_EQ(flying(), 0);
}

TEST_F(GemDraw, TheHerosOwnRareDrawIsListedUnderHisNameEvenWhenAnotherDrewItFirst) {
    open([](Sandbox::Hero& hero) { sandbox::putIntoBag(hero, kTokens[kStar], 1); });
    game.sandbox->createHero("b1", "Bob");
    // Written straight into the sandbox while the hero's screen is open. The lists are filled on
    // opening, so the screen is closed and opened again to bring Bob's row in.
    game.sandbox->alterHero("Bob", [](auto& bob) { bob.workshop.gemDraws.push_back({1, 1200013, 1, true}); });
    screen()->menuCloseCallback();
    game.settle();
    reopen();
    const std::string mine = Game::kHeroName + text("LEFT_TEXT");
    ASSERT_TRUE(game.shows("Bob" + text("LEFT_TEXT")));
    ASSERT_FALSE(game.shows(mine));

    drawKind(kStar);
    game.wait(8);
    // A set, because a good drawn twice still makes one row. If the ten goods held 1200013 twice
    // and one other rare kind, the left list would have Bob's row and two more.
    std::set<int> rareKinds;
    for (const sandbox::GemDraw& draw : serverDraws()) {
        if (draw.rare) rareKinds.insert(draw.goods);
    }
    ASSERT_FALSE(rareKinds.empty()) << "the star vein gave a rare good";
    ASSERT_TRUE(rareKinds.contains(1200013)) << "the good that Bob drew first";
    com::tavelin::UiListBox* rows = screen()->leftList()->list();
    ASSERT_EQ(rows->getItemCount(), 1 + static_cast<int>(rareKinds.size())) << "a row for each rare kind";
    int underMyName = 0;
    for (int index = 0; index < rows->getItemCount(); ++index) {
        // A row's first child is the label with the name, which tells the hero's rows from Bob's
        // though both may name the same good.
        const engine::Node* first = rows->getItemObjectAtIndex(index)->children().front().get();
        underMyName += dynamic_cast<const engine::Label*>(first)->text() == mine ? 1 : 0;
    }
    EXPECT_EQ(underMyName, static_cast<int>(rareKinds.size()));
}

TEST_F(GemDraw, TheListsFoldAndUnfoldButNotWhileTheyMove) {
    open([](Sandbox::Hero& hero) { hero.workshop.gemDraws.push_back({1, 1200011, 1, false}); });
    ASSERT_TRUE(game.shows(text("RIGHT_TEXT")));
    ElasticUI* left = screen()->leftList();
    ElasticUI* right = screen()->rightList();
    pressList(left, ElasticUI::Tag::Collapse);
    EXPECT_TRUE(left->isMoving());
    // Only a moment passes, so the left list is still sliding when its button is pressed again.
    // That press must do nothing, and the list must end up folded.
    game.step(2);
    pressList(left, ElasticUI::Tag::Collapse);
    pressList(right, ElasticUI::Tag::Collapse);
    game.wait(2);
    EXPECT_FALSE(left->isExpanded());
    EXPECT_FLOAT_EQ(left->clipRect().size().height, ElasticUI::kCollapsedHeight);
    game.screenshot("gem-draw-folded");
    EXPECT_FALSE(game.shows(text("RIGHT_TEXT"))) << "no row stands over the folded strip's button";
    pressList(left, ElasticUI::Tag::Expand);
    pressList(right, ElasticUI::Tag::Expand);
    game.wait(2);
    EXPECT_TRUE(left->isExpanded());
    EXPECT_EQ(left->slideState(), 2);
    EXPECT_TRUE(game.shows(text("RIGHT_TEXT")));
}

TEST_F(GemDraw, TheListsKeepTheTwentyNewestRows) {
    open([](Sandbox::Hero& hero) {
        for (int id = 1; id <= 20; ++id) hero.workshop.gemDraws.push_back({id, 1200011, 1, false});
        // The last record is replaced in place: there are still twenty, and one of them is rare.
        hero.workshop.gemDraws.back() = {20, 1200013, 1, true};
    });
    ElasticUI* right = screen()->rightList();
    EXPECT_EQ(right->rowCount(), 20);
    EXPECT_EQ(screen()->leftList()->rowCount(), 1) << "the one rare draw";
    // Kept only to compare the pointer later. The row itself may be gone by then, so it must not
    // be dereferenced.
    engine::Node* oldest = right->list()->getItemObjectAtIndex(0);
    drawKind(kCopper);
    game.wait(kShowOfOne);
    EXPECT_EQ(right->rowCount(), 20);
    EXPECT_NE(right->list()->getItemObjectAtIndex(0), oldest) << "the 21st row took the oldest one's place";

    // Opened again, the lists come from the server's record.
    screen()->menuCloseCallback();
    game.settle();
    reopen();
    // The limit of twenty also holds when the list is filled from the record, which now includes
    // the copper draw.
    EXPECT_EQ(screen()->rightList()->rowCount(), 20);
    EXPECT_EQ(heldShown(kCopper), "1");
}

TEST_F(GemDraw, TheBagButtonOpensTheGemsTab) {
    open();
    press(screen()->childByTag(static_cast<int>(Tag::Bag)));
    game.settle();
    EXPECT_FALSE(screen());
    auto* bag = game.find<PlayerBagUILayer>();
    ASSERT_TRUE(bag);
    EXPECT_TRUE(dynamic_cast<GemsTab*>(bag->tab()));
}

// ---- Goods by id, without a screen.

class DrawnGoods : public PackTest {};

TEST_F(DrawnGoods, EachKindOfGoodsIsCompletedFromItsOwnTable) {
    struct Case {
        int goodsId;
        std::string_view name;
        std::string_view picture;
        int grade;
    };
    // Items, equipment and gems lie in the 1000000, 1100000 and 1200000 ranges. The last three ids
    // have no entry and give an empty look; grade 0 alone does not show that, since Iron Ore has
    // it too.
    const Case cases[] = {{1000003, "Iron Ore", "1000003", 0},
                          {1100005, "Knight Sword", "1100005", 3},
                          {1200013, "Flawless Ruby", "1200013", 3},
                          {1200011, "Rough Ruby", "1200011", 1},
                          {1100000, "", "", 0},
                          {999999, "", "", 0},
                          {1300001, "", "", 0}};
    for (const Case& each : cases) {
        const DrawnGoodsLook look = lookUpDrawnGoods(each.goodsId);
        EXPECT_EQ(look.name, each.name) << each.goodsId;
        EXPECT_EQ(look.pictureId, each.picture) << each.goodsId;
        EXPECT_EQ(look.grade, each.grade) << each.goodsId;
    }
}

}  // namespace
}  // namespace oblin::test
