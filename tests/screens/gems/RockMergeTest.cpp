/*
 * Merges rocks by touch in the panel beside the bag and checks that the panel, the counts in the
 * bag and the hero's stacks on the sandbox server agree. A test seeds the stacks with open(),
 * fills the box through the tip of a bag slot and then presses the merge button. The box keeps its
 * rocks until a merge succeeds, and several tests rely on that to press again without filling it.
 */
#include "core/GlobalManager.h"
#include "screens/gems/CRockMergeUILayer.h"
#include "screens/gems/RockPanels.h"

namespace oblin::test {
namespace {

constexpr int kMergeCommand = 152;
// Slot keys in the bag, in the order in which open() lists the stacks. A merge into a new grade
// adds key 3.
enum Key { kRubies = 0, kSapphires = 1, kFlawless = 2 };
using Tag = CRockMergeUILayer::Tag;

class RockMerge : public RockPanelTest {
protected:
    // Six rough rubies, two rough sapphires and three flawless rubies, the last grade.
    void open() {
        RockPanelTest::open(GemsTab::Tag::Merge, [](Sandbox::Hero& hero) {
            // A stack is kind, grade and count, so {1, 1, 6} is six rubies of grade 1.
            hero.workshop.rocks = {{1, 1, 6}, {2, 1, 2}, {1, 3, 3}};
        });
        ASSERT_TRUE(panel());
    }
    CRockMergeUILayer* panel() { return game.find<CRockMergeUILayer>(); }
    std::string resultName() { return panel()->childByTag<engine::Label>(Tag::ResultName)->text(); }
    void putInBox(int key) { throughTip(key, ItemTipRock::Merge); }
    void pressMerge() { press(panel()->childByTag<Button>(Tag::Merge)); }
    std::vector<sandbox::RockStack> serverRocks() { return game.sandbox->hero(Game::kHeroName).workshop.rocks; }
};

TEST_F(RockMerge, ThreeRocksBecomeOneOfTheNextGradeInTheBagAndOnTheServer) {
    open();
    EXPECT_GT(bag()->position().x, panel()->position().x) << "the bag stands to the right";
    putInBox(kRubies);
    ASSERT_TRUE(panel()->isReady());
    EXPECT_EQ(resultName(), "Cut Ruby");
    EXPECT_TRUE(panel()->childByTag(static_cast<int>(Tag::FirstRock) + 2));
    game.screenshot("rock-merge-full");

    pressMerge();
    EXPECT_FALSE(panel()->isReady());
    EXPECT_TRUE(panel()->childByTag(Tag::Merged));
    EXPECT_FALSE(panel()->childByTag(Tag::FirstRock));
    EXPECT_EQ(count(kRubies), "3");
    EXPECT_TRUE(slot(3)->childByTag(0)) << "the cut ruby after the last key";
    game.wait(0.3);
    game.screenshot("rock-merge-done");
    // Three of six rubies are used up and one of grade 2 joins at the end. The comparison covers
    // the order of the stacks too.
    EXPECT_EQ(serverRocks(), (std::vector<sandbox::RockStack>{{1, 1, 3}, {2, 1, 2}, {1, 3, 3}, {1, 2, 1}}));

    pressMerge();
    EXPECT_TRUE(game.shows(text("ROCK_UI_NOT_ENOUGH"))) << "the box is empty after a merge";
    EXPECT_EQ(game.sandbox->requests(kMergeCommand).size(), 1U);

    putInBox(kRubies);
    EXPECT_TRUE(panel()->isReady());
    EXPECT_FALSE(panel()->childByTag(Tag::Merged)) << "a new box takes the merged rock away";
}

TEST_F(RockMerge, AKindOfTwoIsRefusedByItsTip) {
    open();
    putInBox(kSapphires);
    EXPECT_TRUE(game.shows(text("ROCK_UI_NOT_ENOUGH")));
    EXPECT_FALSE(panel()->isReady());
}

TEST_F(RockMerge, ARefusalOrALostAnswerChangesNothingAndSendsNoSecondRequest) {
    open();
    putInBox(kRubies);
    const std::pair<const char*, const char*> refusals[] = {{R"({"RES":3})", "ROCK_UI_MERGE_NUM_ERROR"},
                                                            {R"({"RES":4})", "ROCK_UI_BAG_IS_FULL"},
                                                            {R"({"RES":2})", "ROCK_UI_NOT_EXIST"},
                                                            {R"({"RES":5})", "ROCK_UI_VIP_LEVEL_IS_LOWER"}};
    for (const auto& [answer, tip] : refusals) {
        // One answer is queued for one press. The refused box stays full, so the next pass can
        // press at once.
        game.sandbox->answerNext(kMergeCommand, answer);
        pressMerge();
        EXPECT_TRUE(game.shows(text(tip))) << answer;
        EXPECT_TRUE(panel()->isReady());
        EXPECT_EQ(count(kRubies), "6");
        game.wait(3);
    }
    loseTheAnswer(kMergeCommand, [this] { pressMerge(); });
    EXPECT_EQ(count(kRubies), "6");
    EXPECT_FALSE(panel()->childByTag(Tag::Merged));
    // The server still holds all six, so the lost request took nothing there either.
    EXPECT_EQ(serverRocks()[0], (sandbox::RockStack{1, 1, 6}));
}

TEST_F(RockMerge, TheLastGradeKeepsTheResultAsItWasAndTheServerRefuses) {
    open();
    putInBox(kRubies);
    // Grade 3 has no next grade, so the name left by the rough rubies stays. That is why they go
    // into the box first.
    putInBox(kFlawless);
    EXPECT_EQ(resultName(), "Cut Ruby");
    pressMerge();
    EXPECT_TRUE(game.shows(text("ROCK_UI_NOT_EXIST")));
    EXPECT_EQ(serverRocks()[2], (sandbox::RockStack{1, 3, 3}));
}

TEST_F(RockMerge, TheItemsTabClosesThePanelAndTheBagComesBackToTheCentre) {
    open();
    // Measured while the panel is open. The bag then stands right of the centre, so its return
    // makes x smaller.
    const float beside = bag()->position().x;
    showItemsTab();
    EXPECT_FALSE(panel());
    EXPECT_FALSE(globals().getRockMergeDlgOpended());
    EXPECT_LT(bag()->position().x, beside);
}

}  // namespace
}  // namespace oblin::test
