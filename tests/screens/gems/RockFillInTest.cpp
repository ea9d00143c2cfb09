/*
 * Checks the panel that sets rocks from the bag into the holes of worn pieces and takes them out
 * again. The fixture gives the hero an empty sword, a helm with one sapphire and a bag with five
 * types of rock. A move goes through a tip and one server command, after which the holes, the
 * bag's counts and the sandbox's piece must agree. CRockInfos holds the gates that stay shut while
 * an answer is awaited, and it outlives the panel.
 */
#include "core/GlobalManager.h"
#include "engine/scene/Stage.h"
#include "model/equipment/CRockInfos.h"
#include "screens/gems/CRockFillInUILayer.h"
#include "screens/gems/RockPanels.h"

namespace oblin::test {
namespace {

constexpr int kMoveCommand = 151;
constexpr int kSword = 1100001;
constexpr int kHelm = 1100011;
constexpr int kSapphire = 1200021;
// The rock bag's keys: five rubies, two sapphires, a topaz, an emerald and an amethyst.
enum Key { kRubies = 0, kSapphires = 1, kTopaz = 2, kEmerald = 3, kAmethyst = 4 };
using Tag = CRockFillInUILayer::Tag;

class RockFillIn : public RockPanelTest {
protected:
    void open() {
        RockPanelTest::open(GemsTab::Tag::FillIn, [](Sandbox::Hero& hero) {
            // The last number is the count, and the first two make the goods id as 1200000 + 10 *
            // first + second: {3, 1, 1} is one rock with id 1200031.
            hero.workshop.rocks = {{1, 1, 5}, {2, 1, 2}, {3, 1, 1}, {4, 1, 1}, {5, 1, 1}};
            hero.worn[1] = {.goods = kSword, .count = 1, .piece = 11};
            hero.worn[2] = {.goods = kHelm, .count = 1, .piece = 12, .rocks = {kSapphire}};
        });
        ASSERT_TRUE(panel());
    }
    CRockFillInUILayer* panel() { return game.find<CRockFillInUILayer>(); }
    // Null for an empty hole: the child exists only while a rock sits there. The tests use this to
    // tell full holes from empty ones.
    engine::Node* hole(int index) { return panel()->childByTag(static_cast<int>(Tag::FirstHole) + index); }
    void inlay(int key) { throughTip(key, ItemTipRock::Inlay); }
    void takeOut(int index) {
        game.tap(hole(index));
        // The button belongs to the tip that the tap on the hole opens, so it is looked for in the
        // whole running scene and not under the panel.
        press(buttonIn(engine::Stage::instance().runningScene(), static_cast<int>(Tag::TakeOut)));
    }
    std::vector<int> swordRocks() { return game.sandbox->hero(Game::kHeroName).worn.at(1).rocks; }
};

TEST_F(RockFillIn, RocksGoIntoTheFirstPieceUntilItsFourHolesAreFullAndOneOfEachType) {
    open();
    EXPECT_EQ(panel()->selectedPosition(), 1);
    EXPECT_FALSE(hole(0));
    inlay(kRubies);
    EXPECT_TRUE(hole(0));
    EXPECT_EQ(count(kRubies), "4");
    EXPECT_EQ(swordRocks(), std::vector{1200011});

    inlay(kRubies);
    EXPECT_TRUE(game.shows(text("ROCK_UI_FILL_IN_SIMILAR")));
    EXPECT_EQ(count(kRubies), "4");
    // The keys stay put when a stack runs out: the emerald is still found under 3 after the only
    // topaz has left 2.
    for (const int key : {kSapphires, kTopaz, kEmerald}) inlay(key);
    EXPECT_TRUE(hole(3));
    EXPECT_FALSE(slot(kTopaz)->childByTag(0)) << "the last topaz left the bag";
    game.wait(3);
    // A fifth type, so the refusal comes from the four full holes and not from the rule against
    // two of a type.
    inlay(kAmethyst);
    EXPECT_TRUE(game.shows(text("ROCK_UI_HOLE_NOT_ENOUGH")));
    EXPECT_EQ(swordRocks().size(), 4U);
    game.screenshot("rock-fill-in");

    game.tap(hole(1));
    game.screenshot("rock-fill-in-hole-tip");
    takeOut(1);
    EXPECT_FALSE(hole(1));
    EXPECT_TRUE(hole(2)) << "the others keep their places";
    EXPECT_EQ(count(kSapphires), "2");
    // The server's list closes up while the screen leaves a gap: the rock in hole 2 is now second
    // in the list. A hole's number is therefore not an index into this list.
    EXPECT_EQ(swordRocks(), (std::vector{1200011, 1200031, 1200041}));

    // Set in again, it takes the free hole and no other rock's.
    inlay(kSapphires);
    EXPECT_TRUE(hole(1));
    EXPECT_EQ(panel()->childByTag(static_cast<int>(Tag::FirstHole) + 1), hole(1));
}

TEST_F(RockFillIn, ThePieceTouchedIsShownWithItsHoles) {
    open();
    game.tap(panel()->childByTag(static_cast<int>(Tag::FirstIcon) + 1));
    // Icons count from 0 and positions from 1, so the second icon is position 2, the helm with its
    // one sapphire.
    EXPECT_EQ(panel()->selectedPosition(), 2);
    EXPECT_TRUE(hole(0));
    EXPECT_FALSE(hole(1));
}

TEST_F(RockFillIn, RefusalsAndALostAnswerLeaveTheHolesTheBagAndTheServerAsTheyWere) {
    open();
    const std::pair<const char*, const char*> refusals[] = {{R"({"RES":5})", "ROCK_UI_FILL_IN_SIMILAR"},
                                                            {R"({"RES":3})", "ROCK_UI_BAG_IS_FULL"},
                                                            {R"({"RES":4})", "ROCK_UI_HOLE_NOT_ENOUGH"},
                                                            {R"({"RES":2})", "ROCK_UI_NOT_EXIST"},
                                                            {R"({"RES":9})", "TOWN_DEMON_UNKNOW_ERROR"}};
    // The hole and the count are checked in each pass, so a rock set in too early and not put back
    // shows up at the answer that caused it.
    for (const auto& [answer, tip] : refusals) {
        game.sandbox->answerNext(kMoveCommand, answer);
        inlay(kRubies);
        EXPECT_TRUE(game.shows(text(tip))) << answer;
        EXPECT_FALSE(hole(0));
        EXPECT_EQ(count(kRubies), "5");
        game.wait(3);
    }
    EXPECT_TRUE(swordRocks().empty());

    loseTheAnswer(kMoveCommand, [this] { inlay(kRubies); });
    EXPECT_FALSE(hole(0));
    EXPECT_EQ(count(kRubies), "5");
    EXPECT_TRUE(swordRocks().empty());
}

TEST_F(RockFillIn, LeavingOpensTheGatesAndTheItemsTabBringsTheBagBack) {
    open();
    // The lost answer leaves the gate shut, which is the state that leaving the panel has to
    // clear.
    loseTheAnswer(kMoveCommand, [this] { inlay(kRubies); });
    EXPECT_FALSE(CRockInfos::getInstance()->fillInIdle);
    const float beside = bag()->position().x;
    showItemsTab();
    EXPECT_FALSE(panel());
    // Both gates must be open again. They live in the shared instance, so a shut one would still
    // hold when the panel is next opened.
    EXPECT_TRUE(CRockInfos::getInstance()->fillInIdle && CRockInfos::getInstance()->unloadIdle);
    // The bag stands further right while the panel is open and moves back to the left on the items
    // tab.
    EXPECT_LT(bag()->position().x, beside);
}

}  // namespace
}  // namespace oblin::test
