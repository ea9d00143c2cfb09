// The daily tab of the task list by touch, against the sandbox, and the order of its offers without a window.
#include "core/ResourceManager.h"
#include "engine/draw/Sprite.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/DailyTaskRules.h"
#include "screens/activity/DianshiLayer.h"
#include "screens/common/Screens.h"
#include "screens/daily/DailyTasksPage.h"
#include "screens/instances/MissionUILayer.h"
#include "screens/tasks/CTaskListLayer.h"
#include "support/Buttons.h"
#include "support/CitySteps.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using sandbox::DailyTask;

constexpr int kTasksFunction = 109;
// Names of pictures. The tests find these buttons by the frame they draw, so no written caption is
// searched for.
constexpr std::string_view kDailyTab = "98010071";
constexpr std::string_view kAccept = "98010075";
constexpr std::string_view kGo = "98010073";
constexpr std::string_view kClaim = "98010077";
constexpr std::string_view kFinishNow = "9805410";
constexpr std::string_view kRefresh = "9805316";
constexpr int kRefreshProp = 1000011;

// Patrol: one fight, 1 star; Clear Road: three fights, 3 stars, 15 ingots; Pebbles: one strike, 1 star;
// Champion: five fights, 5 stars.
const std::vector<DailyTask> kOffers{
    {.uid = 11, .id = 1}, {.uid = 12, .id = 3}, {.uid = 13, .id = 6}, {.uid = 14, .id = 5}};

// As a row writes it: the head of every daily task, its name, goal and progress.
std::string title(std::string_view rest) {
    return text("DAILY_TASK_TITLE") + std::string(rest);
}

class DailyTab : public GameTest {
protected:
    // Prepares the hero before the city starts, then opens the task list and its daily tab by
    // touch. The extra step runs last, so it can mark an offer as accepted or replace the level of
    // 12 set here.
    void openWith(std::vector<DailyTask> offers, const std::function<void(Sandbox::Hero&)>& more = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.level = 12;
            hero.dailyTasks = offers;
            hero.dailyTaskUids = 20;
            if (more) more(hero);
        });
        tapFunction(game, kTasksFunction);
        game.tapPicture(kDailyTab);
    }
    // Changes the hero on the sandbox's side only. A test that depends on the client knowing about
    // it has to give the news time to arrive.
    void alter(const std::function<void(Sandbox::Hero&)>& change) { game.sandbox->alterHero(Game::kHeroName, change); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    // Picks out the shown labels that begin with the common head of task titles. They keep the
    // order of the shown nodes, which lets a test ask for the front row or compare two listings.
    std::vector<std::string> titles() {
        std::vector<std::string> found;
        for (engine::Node* node : game.shownNodes()) {
            if (auto* words = dynamic_cast<engine::Label*>(node);
                words && words->text().starts_with(text("DAILY_TASK_TITLE"))) {
                found.push_back(words->text());
            }
        }
        return found;
    }
    // The list shows little more than one row, so it is dragged until the row's button stands in view.
    void tapRowButton(std::string_view caption, std::string_view title) {
        // Looks the button up afresh each time, because a drag moves the rows. The limits of 80
        // and 360 keep the tap away from rows that are scrolled out of the list.
        const auto inView = [&] {
            const Button* button = rowButton(caption, title);
            return button && button->toWorld({}).y > 80 && button->toWorld({}).y < 360;
        };
        // Six drags at most, so a row that never comes into view cannot keep the loop going for
        // ever.
        for (int drags = 0; drags < 6 && !inView(); ++drags) game.drag({310, 120}, {310, 300});
        game.tap(rowButton(caption, title));
    }
    // Finds the row by its title and then searches only the title's siblings, so the same button
    // in another row is not taken. Hidden buttons are passed over, and a missing title gives null,
    // which tapRowButton reads as not yet in view.
    Button* rowButton(std::string_view caption, std::string_view title) {
        const engine::Node* words = game.findText(title);
        if (!words) return nullptr;
        const engine::FramePtr wanted = resources().getFrameWithName(caption);
        for (const auto& child : words->parent()->children()) {
            auto* button = dynamic_cast<Button*>(child.get());
            if (button && button->isVisible() && holds(*button, wanted)) return button;
        }
        return nullptr;
    }
    // Searches the node and everything below it, as the picture may sit deeper inside the button.
    // Texture and rectangle must both match, because frames cut from one sheet share their
    // texture.
    static bool holds(const engine::Node& node, const engine::FramePtr& frame) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        if (frame && sprite && sprite->texture() == frame->texture && sprite->textureRect() == frame->rect) return true;
        return std::ranges::any_of(node.children(), [&](const auto& child) { return holds(*child, frame); });
    }
};

TEST_F(DailyTab, TheDaysOffersStandByStarsWithTheHeldOneFirst) {
    openWith(kOffers, [](auto& hero) {
        // Pebbles has a single star, the fewest together with Patrol, so it can head the list only
        // because it is held.
        hero.dailyTasks[2].accepted = true;
        hero.bag = {{.goods = kRefreshProp, .count = 2}};
    });
    game.screenshot("daily-tasks");
    EXPECT_TRUE(game.shows(text("TASK_TODAY_REMANENT")));
    // The 5 is the number of tasks left today, the 2 the refresh props in the bag.
    EXPECT_TRUE(game.shows("5"));
    EXPECT_TRUE(game.shows("2"));
    ASSERT_FALSE(titles().empty());
    EXPECT_EQ(titles().front(), title("Pebbles:Strike once(0/1)"));
    EXPECT_TRUE(game.shows("Coins")) << "the award names";
}

TEST_F(DailyTab, ASecondTaskIsTakenOnlyByGivingUpTheFirst) {
    openWith(kOffers, [](auto& hero) { hero.dailyTasks[0].accepted = true; });
    tapRowButton(kAccept, title("Champion:Win 5 fights(0/5)"));
    EXPECT_TRUE(game.shows(text("TASKUI_IS_ACCEPT_NEW_TASK")));
    game.tapPicture(kOkCaption);
    // Read from the sandbox and not from the screen: the swap must have reached the server's side,
    // with 14 accepted and 11 given up.
    const auto held = hero().dailyTasks;
    EXPECT_TRUE(std::ranges::find(held, 14, &DailyTask::uid)->accepted);
    EXPECT_FALSE(std::ranges::find(held, 11, &DailyTask::uid)->accepted);
}

TEST_F(DailyTab, FinishingAtOnceAndClaimingPaysAndCountsTheDay) {
    openWith(kOffers, [](auto& hero) {
        hero.dailyTasks[1].accepted = true;
        // One short of the price of 15. The question is still asked, and the refusal follows once
        // it is confirmed.
        hero.yuanbao = 14;
    });
    const std::string road = title("Clear Road:Win 3 fights(0/3)");
    tapRowButton(kFinishNow, road);
    EXPECT_TRUE(game.shows(text("TASKUI_IS_FINISH_SOON", 15)));
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("DAILY_TASK_EEROR_1")));

    alter([](auto& hero) { hero.yuanbao = 15; });
    game.wait(2);
    tapRowButton(kFinishNow, road);
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(title("Clear Road:Win 3 fights(3/3)")));
    // Finishing has changed the progress in the title from 0/3 to 3/3, so the row has to be looked
    // up under its new name.
    tapRowButton(kClaim, title("Clear Road:Win 3 fights(3/3)"));
    EXPECT_TRUE(game.shows(text("TASKUI_GET_AWARD") + "Coins 960  Insight 480  Iron Ore 1  ")) << game.shownTexts();
    // Claiming uses up one of the day's five tasks, both on the screen and on the sandbox.
    EXPECT_TRUE(game.shows("4"));
    EXPECT_EQ(hero().dailyTasksLeft, 4);
    EXPECT_EQ(hero().doneToday.at(309), 1);
    EXPECT_FALSE(game.shows(road));
}

TEST_F(DailyTab, TheGoButtonLeadsToWhereTheTaskIsDone) {
    // Level 10 replaces the 12 of openWith and is one too low for the place this task leads to.
    // The refusal must leave the list open, while a successful jump closes it.
    openWith({{.uid = 11, .id = 6, .accepted = true}}, [](auto& hero) { hero.level = 10; });
    tapRowButton(kGo, title("Pebbles:Strike once(0/1)"));
    EXPECT_TRUE(game.shows(text("DAILY_TASK_EEROR_FUNC_NOT_OPEN")));
    EXPECT_TRUE(game.find<CTaskListLayer>()) << "the list stays open";

    alter([](auto& hero) { hero.level = 11; });
    // Waits until the client itself knows that the function is open. Pressed sooner, the button
    // could still be refused.
    game.await([] { return player().functions.contains(304); });
    tapRowButton(kGo, title("Pebbles:Strike once(0/1)"));
    EXPECT_TRUE(game.find<DianshiLayer>());
    EXPECT_FALSE(game.find<CTaskListLayer>());
}

TEST_F(DailyTab, AFightTaskLeadsToTheInstances) {
    openWith({{.uid = 11, .id = 1, .accepted = true}});
    tapRowButton(kGo, title("Patrol:Win 1 fight(0/1)"));
    EXPECT_TRUE(game.find<MissionUILayer>());
    EXPECT_FALSE(game.find<CTaskListLayer>());
}

TEST_F(DailyTab, ARefreshUsesAPropFirstAndARefusedOneChangesNothing) {
    openWith(kOffers, [](auto& hero) { hero.bag = {{.goods = kRefreshProp, .count = 1}}; });
    game.tapPicture(kRefresh);
    EXPECT_TRUE(game.shows(text("TASKUI_IS_REFRESH_BY_PROP")));
    game.tapPicture(kOkCaption);
    // With a prop in the bag the request carries type 1. That prop is then spent, so the second
    // refresh asks a different question and carries type 2.
    EXPECT_EQ(game.sandbox->requests(2903).back().body, R"({"T":1})");
    // A new draw may bring back one of the old offers, so the check fails only if both of them
    // still show.
    EXPECT_FALSE(game.shows(title("Pebbles:Strike once(0/1)")) && game.shows(title("Patrol:Win 1 fight(0/1)")));

    game.tapPicture(kRefresh);
    EXPECT_TRUE(game.shows(text("TASKUI_IS_REFRESH_NEW"))) << game.shownTexts();
    const std::vector<std::string> before = titles();
    // The refusal comes with an empty list and zero counts. Taking those over without looking at
    // the result would clear the rows.
    game.sandbox->answerNext(2903, R"({"RES":5,"LF":0,"RF":0,"TL":[]})");
    game.tapPicture(kOkCaption);
    EXPECT_EQ(titles(), before) << "a refused refresh keeps the rows";
    // The button must work again after a refusal, or the player could not try once more.
    EXPECT_TRUE(buttonOf(game.findPicture(kRefresh))->isEnable());
    EXPECT_EQ(game.sandbox->requests(2903).back().body, R"({"T":2})");
}

TEST_F(DailyTab, WithNothingLeftTodayTheFigureIsRedTheButtonDeadAndNoTaskIsTaken) {
    openWith(kOffers, [](auto& hero) { hero.dailyTasksLeft = 0; });
    const engine::Node* figure = game.findText("0");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->tint(), kRed);
    EXPECT_FALSE(buttonOf(game.findPicture(kRefresh))->isEnable());
    // A tap on the dead button must not even bring up the question.
    game.tapPicture(kRefresh);
    EXPECT_FALSE(game.shows(text("TASKUI_IS_REFRESH_NEW")));
    // The accept button can still be pressed; it answers with a tip in place of taking the task.
    tapRowButton(kAccept, title("Champion:Win 5 fights(0/5)"));
    EXPECT_TRUE(game.shows(text("TASKUI_NO_TIMES")));
}

TEST_F(DailyTab, TheServersOwnRefusalsHaveTheirTips) {
    openWith(kOffers, [](auto& hero) { hero.dailyTasks[1].accepted = true; });
    // Queued before the tap, so that the sandbox gives this answer to the next finishing request.
    // The 12 is the uid of Clear Road in the offers.
    game.sandbox->answerNext(2902, R"({"RES":2901,"UN":12})");
    tapRowButton(kFinishNow, title("Clear Road:Win 3 fights(0/3)"));
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("DAILY_TASK_EEROR_2901")));

    // The refused reply carries counts of 1. The 5 must stay on the screen, which shows that they
    // were not taken over.
    game.sandbox->answerNext(2900, R"({"RES":3,"LF":1,"RF":1,"TL":[]})");
    game.find<DailyTasksPage>()->reGetEvedayTaskList();
    game.settle();
    EXPECT_TRUE(game.shows(text("PVP_TIP_INVALID")));
    EXPECT_TRUE(game.shows("5")) << "the counters stay";
}

// Calls the ordering rule directly with a small table of stars, so neither a game nor a window is
// needed.
TEST(DailyTaskOrder, StarsMostFirstInReplyOrderAndTheHeldOneBeforeThem) {
    const std::map<int, int> stars{{1, 2}, {2, 5}, {3, 2}, {4, 4}};
    // A task without an entry gives an empty value, where a plain at() would throw.
    const auto starsOf = [&](int task) -> std::optional<int> {
        return stars.contains(task) ? std::optional(stars.at(task)) : std::nullopt;
    };
    const auto order = [&](std::vector<DailyTaskInfo> tasks) {
        std::vector<int> ids;
        for (const DailyTaskInfo& task : daily::listingOrder(tasks, starsOf)) ids.push_back(task.taskId);
        return ids;
    };
    // Task 2 has five stars and task 4 has four. Tasks 1 and 3 tie at two and keep the order in
    // which they were given.
    EXPECT_EQ(order({{.taskId = 1}, {.taskId = 2}, {.taskId = 3}, {.taskId = 4}}), (std::vector{2, 4, 1, 3}));
    // Task 3 is held and leads with its two stars, ahead of the five of task 2. Task 9 has no
    // known stars and falls from first to last.
    EXPECT_EQ(order({{.taskId = 9}, {.taskId = 1}, {.taskId = 3, .accepted = true}, {.taskId = 2}}),
              (std::vector{3, 2, 1, 9}));
    // A finished task counts as held as well: task 1 with two stars stands before task 4 with
    // four.
    EXPECT_EQ(order({{.taskId = 4}, {.taskId = 1, .finished = true}}), (std::vector{1, 4}));
}

}  // namespace
}  // namespace oblin::test
