// The new-player guide over the city: how it lets one button through, goes on, waits and lets go.
#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "screens/city/FunctionRow.h"
#include "screens/common/CityHud.h"
#include "screens/guide/CNewComerGuide.h"
#include "support/CitySteps.h"
#include "ui/Layout.h"
#include "world/city/GuideHost.h"

namespace oblin::test {
namespace {

constexpr int kArrowTag = 1;
constexpr int kNoFunction = -1;
constexpr Vec2 kMiddle{400, 240};
constexpr Vec2 kMenuButton{760, 40};
constexpr int kRightPointing = 4;
constexpr int kDownPointing = 2;
constexpr int kSmallArea = 2;  // 40 x 40

// One row of the guide table. An empty {} is a step at kMiddle with a right-pointing arrow and no
// function button to follow.
struct Step {
    Vec2 centre = kMiddle;
    int showType = 1;
    int functionId = kNoFunction;
    int arrowType = kRightPointing;
};

// Writes small guides into the database, starts them through the city scene and moves them on with
// report(). The tests then read the guide's step, its arrow, the active flag and the list of
// pending guides.
class Guide : public GameTest {
protected:
    void SetUp() override { game.startInCity(); }

    // The steps are numbered `spacing`, twice that and so on, so that a spacing of 2 leaves gaps.
    void addGuide(int guideId, const std::vector<Step>& steps, int spacing = 1) {
        for (int number = spacing; const Step& step : steps) {
            // The values stand in the order of the named parameters, from the id to the function,
            // so a new parameter needs the same place in both lists.
            db().execute(
                "INSERT INTO tbl_new_comer_guide_init (ID, SN, OPEN_FUNC_ID, X, Y, AREA_TYPE, ARROW_TYPE, "
                "SHOW_TYPE, FUNC_ID, CONTAIN) VALUES (@id, @sn, 310, @x, @y, @area, @arrow, @show, @func, "
                "'Here')",
                guideId, number, static_cast<int>(step.centre.x), static_cast<int>(step.centre.y), kSmallArea,
                step.arrowType, step.showType, step.functionId);
            number += spacing;
        }
    }
    // The others wait for a function that the hero has not opened.
    void start(int guideId, std::vector<int> waiting = {}) {
        for (const int other : waiting) {
            db().execute("INSERT INTO tbl_new_comer_guide_init (ID, SN, OPEN_FUNC_ID) VALUES (@id, 1, 9999)", other);
        }
        CNewGuideIDList& guides = *CNewGuideIDList::getInstance();
        // Replaces the whole list. The guide to be started stands first and the waiting ones
        // follow in the given order.
        guides.pendingIds = {guideId};
        guides.pendingIds.insert(guides.pendingIds.end(), waiting.begin(), waiting.end());
        dynamic_cast<GuideHost*>(scenes().getMainGameScene())->addNewGuideLayer(guideId);
        game.settle();
    }
    static void report(int progress) { globals().pushOnNewComerGuide(progress); }

    CNewComerGuide* guide() { return game.find<CNewComerGuide>(); }
    // Null both when the guide is gone and when it is there without an arrow, so tests that must
    // tell the two apart ask for guide() as well.
    engine::Node* arrow() { return guide() ? guide()->childByTag(kArrowTag) : nullptr; }
    static const std::vector<int>& pending() { return CNewGuideIDList::getInstance()->pendingIds; }
    static bool active() { return CNewGuideIDList::getInstance()->active; }
};

TEST_F(Guide, ItLetsOnlyItsAreaThroughEdgesIncluded) {
    int presses = 0;
    place(&game.scene(), button({"9905010"}), kMiddle).z(100).onPress([&] { ++presses; });
    addGuide(901, {{}, {}});
    start(901);
    ASSERT_TRUE(arrow());
    EXPECT_LT(arrow()->position().x, kMiddle.x) << "a right-pointing arrow stands to the left";

    // The area of 40 x 40 around {400, 240} runs from 380 to 420 across and from 220 to 260
    // upwards. The first two taps miss it by one point on one axis, the third on both.
    for (const Vec2 outside : {Vec2{421, 240}, Vec2{400, 261}, Vec2{379, 219}}) game.tap(outside);
    EXPECT_EQ(presses, 0);
    // Two opposite corners of the area, which still count as inside.
    for (const Vec2 edge : {Vec2{420, 260}, Vec2{380, 220}}) game.tap(edge);
    EXPECT_EQ(presses, 2);
}

TEST_F(Guide, AOneStepGuideEndsAtItsFirstReportAndTheNextOneWaitsItsTurn) {
    addGuide(902, {{}});
    start(902, {903});
    EXPECT_TRUE(active() && guide());
    report(kGuideAdvance);
    game.step();
    EXPECT_FALSE(active() || guide());
    // The guide that ended has left the list, and the waiting one is still there, not started.
    EXPECT_EQ(pending(), std::vector{903});
}

TEST_F(Guide, AReportOfWaitingHoldsItForTenSeconds) {
    addGuide(904, {{}, {}, {}});
    start(904, {905});
    report(kGuideWait);
    EXPECT_FALSE(arrow());
    game.wait(9.5);
    // After 9.5 seconds the wait still holds, so this report brings up step 2 with its arrow.
    report(kGuideAdvance);
    EXPECT_EQ(guide()->currentStep(), 2);
    EXPECT_TRUE(arrow());

    report(kGuideWait);
    // The second wait counts from its own report. When it runs out the guide ends, although a
    // third step is left.
    game.wait(10.5);
    EXPECT_FALSE(active() || guide());
    EXPECT_EQ(pending(), std::vector{905});
}

TEST_F(Guide, WithoutATouchItLetsGoAfterTenSeconds) {
    addGuide(906, {{}, {}});
    start(906);
    game.wait(9.5);
    EXPECT_TRUE(guide());
    game.wait(1);
    EXPECT_FALSE(active() || guide());
    EXPECT_TRUE(pending().empty());
}

TEST_F(Guide, TheMenuStepIsSkippedWhenTheMenuIsOpenAlready) {
    game.tap({756, 40});
    game.wait(1);
    ASSERT_TRUE(cityHud()->isMenuOpen());
    // The first step points at the menu button. With the menu already open there is nothing to
    // press, so the guide begins at step 2.
    addGuide(907, {{kMenuButton}, {}});
    start(907);
    EXPECT_EQ(guide()->currentStep(), 2);
    EXPECT_TRUE(arrow());

    // A guide that has nothing else ends as it starts, and leaves the flag down.
    addGuide(908, {{kMenuButton}});
    // The previous guide is still up and would be found by guide() in the checks below.
    guide()->removeFromParent();
    start(908, {909});
    EXPECT_FALSE(active() || guide());
    EXPECT_EQ(pending(), std::vector{909});
}

TEST_F(Guide, AStepFollowsItsFunctionsButtonOrStandsAtZeroWithoutOne) {
    const int system = func::kSystem;
    // The x values in the rows, 0 and 500, differ from what is expected. The first arrow must take
    // its x from the system button, and the second must drop to 0 because its function has no
    // button.
    addGuide(910, {{{0, 100}, 1, system, kDownPointing}, {{500, 100}, 1, func::kWarPets, kDownPointing}});
    game.tap({756, 40});
    game.wait(1);
    start(910);
    const Vec2 button = *cityHud()->getFuncBtnPos(FunctionRow::load(system).place, system);
    ASSERT_TRUE(arrow());
    EXPECT_EQ(arrow()->position().x, button.x);
    EXPECT_GT(arrow()->position().y, 100) << "a down-pointing arrow stands above";

    report(kGuideAdvance);
    ASSERT_TRUE(arrow());
    EXPECT_EQ(arrow()->position().x, 0);
}

TEST_F(Guide, AMissingStepEndsItOnceAndSparesTheNextGuide) {
    addGuide(911, {{}, {}}, 2);  // steps 2 and 4
    start(911, {912});
    EXPECT_FALSE(active() || guide()) << "there is no step 1";
    EXPECT_EQ(pending(), std::vector{912});

    addGuide(913, {{}});
    // Guide 913 now has steps 1 and 3. It starts normally, but the advance looks for step 2 and
    // ends the guide, even though a later step exists.
    db().execute("INSERT INTO tbl_new_comer_guide_init (ID, SN, X, Y, SHOW_TYPE) VALUES (913, 3, 400, 240, 1)");
    start(913, {914});
    report(kGuideAdvance);
    game.step();
    EXPECT_FALSE(active() || guide());
    EXPECT_EQ(pending(), std::vector{914});
}

TEST_F(Guide, AStepThatNeedsTheTalkBoardWaitsForIt) {
    // Show type 3 stands on the first step, yet what waits is the move to the second. After the
    // advance no arrow appears until the talk board opens.
    addGuide(915, {{kMiddle, 3}, {}});
    start(915);
    report(kGuideAdvance);
    // Stays below the ten seconds after which a waiting guide lets go.
    game.wait(5);
    EXPECT_FALSE(arrow());
    cityHud()->openNPCTalkLayer();
    game.wait(1.2);
    EXPECT_EQ(guide()->currentStep(), 2);
    EXPECT_TRUE(arrow());
}

}  // namespace
}  // namespace oblin::test
