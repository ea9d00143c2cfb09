// The activity schedule by touch: its duties, score and wheel, and the daily guide; and the wheel's motion and the
// duties' order without a window.
#include "core/ResourceManager.h"
#include "engine/draw/Sprite.h"
#include "model/activity/LotteryWheel.h"
#include "model/activity/ScheduleRules.h"
#include "model/player/CPersonalInfo.h"
#include "screens/activity/ActivtyScheduleLayer.h"
#include "screens/activity/ActivtyScheduleMainLayer.h"
#include "screens/activity/DianshiLayer.h"
#include "screens/activity/GuideEverydayLayer.h"
#include "screens/common/Screens.h"
#include "screens/tasks/CTaskListLayer.h"
#include "support/CitySteps.h"
#include "support/PictureNumbers.h"
#include "ui/Helper.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/MyActionSprite.h"

namespace oblin::test {
namespace {

constexpr int kScheduleFunction = 312;
constexpr std::string_view kGuideTab = "14301002";
constexpr std::string_view kGo = "14301007";
constexpr std::string_view kDraw = "14301003";
constexpr std::string_view kSpent = "14301006";

class Schedule : public GameTest {
protected:
    void openAt(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.level = 12;
            // The test's own changes come after the level, so they may replace it, and before the
            // hero enters the city.
            if (prepare) prepare(hero);
        });
        tapFunction(game, kScheduleFunction);
        ASSERT_TRUE(game.find<ActivtyScheduleMainLayer>());
    }
    ActivtyScheduleLayer* tab() { return game.find<ActivtyScheduleLayer>(); }
    // Of the pictures of that name, the one highest on the screen.
    engine::Node* topmost(std::string_view name) {
        // A shown sprite is matched by its texture and its rectangle in that texture, not by name.
        // The result is null when no such picture is on the screen.
        const engine::FramePtr wanted = resources().getFrameWithName(name);
        engine::Node* found = nullptr;
        for (engine::Node* node : game.shownNodes()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (!sprite || sprite->texture() != wanted->texture || sprite->textureRect() != wanted->rect) continue;
            if (!found || node->toWorld({}).y > found->toWorld({}).y) found = node;
        }
        return found;
    }
    // Until the wheel stands still again, a draw takes some seconds.
    void awaitDraw() {
        // The half second lets the draw begin; otherwise isDrawing could still be false and the
        // loop would end at once.
        game.wait(0.5);
        // After twenty seconds the loop gives up, so a wheel that never stops fails the test's
        // checks and does not hang it.
        for (int second = 0; second < 20 && tab()->wheel()->isDrawing(); ++second) game.wait(1);
    }
    int greyCells() {
        int grey = 0;
        // Places without a cell are null and count as not grey. A cell whose award has been won is
        // tinted, the others stay white.
        for (const MyActionSprite* cell : tab()->cells())
            grey += cell && cell->button().getNormalImage()->tint() != kWhite;
        return grey;
    }
};

TEST_F(Schedule, TheDutiesCountTheDayAndTheScoreBarFollows) {
    // Each pair is a function's id and how often it was done today.
    openAt([](auto& hero) { hero.doneToday = {{309, 1}, {304, 5}}; });
    game.screenshot("schedule");
    EXPECT_TRUE(game.shows("1/1"));
    EXPECT_TRUE(game.shows("5/5"));
    EXPECT_TRUE(game.shows("1/3"));
    // A duty that has reached its number turns green, one still short of it stays white.
    EXPECT_EQ(game.findText("5/5")->tint(), kGreen);
    EXPECT_EQ(game.findText("1/3")->tint(), kWhite);
    EXPECT_TRUE(game.findPicture("9905120")) << "the done mark";
    EXPECT_TRUE(game.shows(text("ACTIVTY_SCHEDULE_LOTTERY_REMAIN")));
    // The bar's place and width bound the area searched, so a figure that stands outside the frame
    // is not read and the comparison fails.
    const Rect bar = topmost("14301023")->worldBox();
    // The expected text is 0, 20, 40, 60, 80, 100 and 120 read from left to right without gaps.
    EXPECT_EQ(numberIn(game, {bar.x, 380, bar.width, 16}, "135080100"), "020406080100120")
        << "every milestone's figure stands within the bar's frame";
}

TEST_F(Schedule, AGoButtonLeadsOnAndClosesTheWindow) {
    openAt();
    // Several duties have this button, so a search by name alone could find another; the highest
    // belongs to the first duty.
    game.tap(topmost(kGo));
    EXPECT_TRUE(game.find<CTaskListLayer>()) << "the first duty is the day's errand";
    EXPECT_FALSE(game.find<ActivtyScheduleMainLayer>());
    EXPECT_TRUE(game.shows(text("TASK_TODAY_REMANENT"))) << "on its daily tab";
}

TEST_F(Schedule, TheWheelTurnsUntilTheChancesAreSpentAndTheHintGoesOut) {
    openAt([](auto& hero) { hero.doneToday = {{309, 3}, {304, 5}}; });
    EXPECT_TRUE(game.shows("2")) << game.shownTexts();
    std::vector<int> hints;
    // It is declared after the vector it fills and so destroyed first, which means the callback
    // cannot outlive what it captures.
    Subscriptions ears;
    ears.observe(kScheduleEvent, [&](const NotifyData* data) {
        if (data->is(ScheduleEvent::Hint)) hints.push_back(*data->as<int>());
    });

    game.tapPicture(kDraw);
    game.wait(2);
    game.screenshot("schedule-draw");
    awaitDraw();
    // One cell is greyed for each award won, and the server's record below agrees.
    EXPECT_EQ(greyCells(), 1);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).lotteryWon.size(), 1u);
    // One chance is still left, so nothing may put the hint out yet.
    EXPECT_TRUE(hints.empty());

    game.tapPicture(kDraw);
    awaitDraw();
    EXPECT_EQ(greyCells(), 2);
    // With the last chance gone, the picture for spent chances takes the place of the draw button.
    EXPECT_TRUE(game.findPicture(kSpent));
    EXPECT_FALSE(game.findPicture(kDraw));
    // Both notices carry 0, so a listener must bear hearing the same value twice.
    EXPECT_EQ(hints, (std::vector{0, 0})) << "the server's push, and the wheel's own";
    game.screenshot("schedule-spent");
}

TEST_F(Schedule, ADrawWithoutAnAnswerGivesUpAfterTenSeconds) {
    openAt([](auto& hero) { hero.doneToday = {{309, 3}}; });
    // An answer with a RES other than 0 names no award, so the wheel treats it like silence and
    // turns on until its limit.
    game.sandbox->answerNext(3701, R"({"RES":1})");
    game.tapPicture(kDraw);
    // Half a second past the ten-second limit.
    game.wait(10.5);
    EXPECT_TRUE(game.shows(text("ACTIVTY_SCHEDULE_LOTTERY_NO_RETURN")));
    EXPECT_FALSE(tab()->wheel()->isDrawing());
    // The draw may be tried again, and no cell has been marked as won.
    EXPECT_TRUE(game.findPicture(kDraw));
    EXPECT_EQ(greyCells(), 0);
}

TEST_F(Schedule, ARefusedDayLeavesTheTabEmptyAndAWheelWithoutAwardsDrawsNothing) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 12; });
    // The answer carries a score and chances, but its RES is not 0, so none of them may appear.
    game.sandbox->answerNext(3700, R"({"RES":5,"AL":[],"N":40,"CG":2,"AW":[]})");
    openScreen(screen::kSchedule, {ScheduleArgs::kDuties});
    game.settle();
    EXPECT_FALSE(game.shows(text("ACTIVTY_SCHEDULE_LOTTERY_REMAIN")));
    // The waiting sign has to go after a refusal too, or it would stay over the tab.
    EXPECT_FALSE(game.findTag<engine::Node>(Helper::kWaitingTag));
    // Opening the window again sends the request anew, and it then meets the second prepared
    // answer.
    closeScreen(screen::kSchedule);

    // The same figures with RES 0 fill the tab, but without awards no wheel is made. The button
    // must cope with that and send nothing, though two chances are left.
    game.sandbox->answerNext(3700, R"({"RES":0,"AL":[],"N":40,"CG":2,"AW":[]})");
    openScreen(screen::kSchedule, {ScheduleArgs::kDuties});
    game.settle();
    ASSERT_TRUE(game.findPicture(kDraw));
    EXPECT_FALSE(tab()->wheel());
    game.tapPicture(kDraw);
    EXPECT_TRUE(game.sandbox->requests(3701).empty());
}

TEST_F(Schedule, TheGuideListsItsCategoriesAndLeadsOn) {
    openAt();
    game.tapPicture(kGuideTab);
    game.screenshot("guide");
    EXPECT_TRUE(game.shows("Errands"));
    EXPECT_TRUE(game.shows("Take a daily task and finish it."));
    game.tapText("Coins");
    EXPECT_TRUE(game.shows("Strike the stone into coins."));
    // Choosing another category replaces the entries and does not add to them.
    EXPECT_FALSE(game.shows("Take a daily task and finish it."));
    game.tapPicture("98010073");
    EXPECT_TRUE(game.find<DianshiLayer>());
    EXPECT_FALSE(game.find<ActivtyScheduleMainLayer>());
}

TEST_F(Schedule, TheGuidesErrandsWaitForLevelTwenty) {
    openAt();
    game.tapPicture(kGuideTab);
    game.tapText("Town");
    // The hero is level 12, so the entry shows its closed picture.
    EXPECT_TRUE(game.findPicture("14301033")) << "closed below level 20";
}

// ---- The wheel without a window.

// Steps of a sixtieth of a second until the wheel lands, or for at most that long; the cells it reaches.
std::vector<int> run(LotteryWheel& wheel, float seconds) {
    std::vector<int> reached;
    for (float time = 0; time < seconds; time += 1.0f / 60) {
        const LotteryWheel::Step step = wheel.step(1.0f / 60);
        // The move is noted before the loop can end, so the cell on which the wheel lands is the
        // last in the list.
        if (step.movedTo) reached.push_back(*step.movedTo);
        if (step.landed || step.timedOut) break;
    }
    return reached;
}

TEST(LotteryWheelMotion, ItSlowsDownFromTheCellSixBeforeTheTargetAndStopsOnIt) {
    for (const int target : {2, 7, 11}) {
        // The arguments are the number of cells and the starting cell.
        LotteryWheel wheel(12, 5);
        ASSERT_TRUE(wheel.draw());
        EXPECT_FALSE(wheel.draw()) << "one draw at a time";
        // Three seconds of turning stand for the time until the answer arrives.
        run(wheel, 3);
        ASSERT_TRUE(wheel.setTarget(target));
        EXPECT_FALSE(wheel.setTarget(0)) << "the answer is taken once";
        const std::vector<int> reached = run(wheel, 30);
        // The last seven cells are taken below, and with fewer the iterator would point before the
        // beginning.
        ASSERT_GE(reached.size(), 7u);
        EXPECT_EQ(wheel.phase(), LotteryWheel::Phase::Stopped);
        EXPECT_EQ(reached.back(), target);
        const std::vector<int> last(reached.end() - 7, reached.end());
        std::vector<int> expected;
        // Adding 12 keeps the number from going below zero. For target 2 the cells are 8, 9, 10,
        // 11, 0, 1, 2, past the end of the ring; for 11 they are 5 to 11 without a wrap.
        for (int cell = 6; cell >= 0; --cell) expected.push_back((target + 12 - cell) % 12);
        EXPECT_EQ(last, expected) << target;
    }
}

TEST(LotteryWheelMotion, WithoutAnAnswerItStaysAtFullSpeedAndGivesUpAfterTenSeconds) {
    LotteryWheel wheel(12, 0);
    wheel.draw();
    // This stops just short of the ten-second limit, so the wheel must still be turning.
    const std::vector<int> reached = run(wheel, 9.9f);
    EXPECT_EQ(wheel.phase(), LotteryWheel::Phase::FullSpeed);
    EXPECT_GT(reached.size(), 60u) << "about ten a second once up to speed";
    LotteryWheel::Step step;
    // Ten steps are a sixth of a second and so carry the wheel past the limit, with room for
    // rounding in the summed times.
    for (int frame = 0; frame < 10 && !step.timedOut; ++frame) step = wheel.step(1.0f / 60);
    EXPECT_TRUE(step.timedOut);
    EXPECT_EQ(wheel.phase(), LotteryWheel::Phase::Steady);
    EXPECT_FALSE(wheel.setTarget(3)) << "a late answer stops no later draw";
    EXPECT_TRUE(wheel.draw());
    // The new draw starts without a target, so the late 3 has left no trace.
    EXPECT_EQ(wheel.target(), -1);
}

TEST(LotteryWheelMotion, TheIdleWalkStepsEverySixTenthsAndAnEmptyWheelNeverMoves) {
    // The starting cell is taken round the ring: 30 modulo 12 is 6.
    LotteryWheel wheel(12, 30);
    EXPECT_EQ(wheel.current(), 6);
    // The starting cell is reported by the first step, and the others follow at about 0.6, 1.2 and
    // 1.8 seconds.
    EXPECT_EQ(run(wheel, 2.0f), (std::vector{6, 7, 8, 9}));
    // With no cells the start cannot be taken modulo their number, so this case needs its own way
    // through.
    LotteryWheel empty(0, 4);
    EXPECT_FALSE(empty.draw());
    EXPECT_TRUE(run(empty, 2).empty());
}

TEST(ScheduleDutyOrder, ByOrderEqualOnesAsSentAndThoseWithoutARowLeftOut) {
    const ScheduleConfigs configs{
        {1, {.id = 1, .order = 5}}, {2, {.id = 2, .order = 1}}, {3, {.id = 3, .order = 3}}, {4, {.id = 4, .order = 3}}};
    std::vector<int> ids;
    // Duties 4 and 3 share order 3 and stay as sent, 4 first, although the table holds 3 first;
    // the sort must therefore be stable. Duty 9 has no row and drops out.
    for (const ScheduleDuty& duty : dutyOrder({{.id = 1}, {.id = 9}, {.id = 4}, {.id = 2}, {.id = 3}}, configs)) {
        ids.push_back(duty.id);
    }
    EXPECT_EQ(ids, (std::vector{2, 4, 3, 1}));
    // The full score is the sum over all rows, 70 + 80, with no ceiling at 100.
    EXPECT_EQ(fullScore({{1, {.score = 70}}, {2, {.score = 80}}}), 150);
}

}  // namespace
}  // namespace oblin::test
