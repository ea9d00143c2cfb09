// The task list and the talk board: what they show, and what they ask of the city.
#include "base/Text.h"
#include "core/CNewGuideIDList.h"
#include "core/SQLiteManager.h"
#include "model/entity/NPCStruct.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "screens/city/FunctionRow.h"
#include "screens/common/CityHud.h"
#include "screens/tasks/CTaskListLayer.h"
#include "screens/tasks/CTaskTableViewWidget.h"
#include "screens/tasks/TaskUILayer.h"
#include "support/CitySteps.h"
#include "ui/layout/Labels.h"

namespace oblin::test {
namespace {

// The first five are task numbers in the sample story. The last is the number of a speaker and
// goes into the id of the current NPC.
constexpr int kStickyStart = 10001;
constexpr int kHowlsAtDusk = 10002;
constexpr int kOgreKing = 10003;
constexpr int kSparksFly = 10008;
constexpr int kJellyBusiness = 10051;
constexpr int kElderRowan = 1001;

constexpr std::string_view kOfferedTab = "98010069";
constexpr std::string_view kDailyTab = "98010071";
constexpr std::string_view kGo = "98010073";
constexpr std::string_view kAccept = "98010075";
constexpr std::string_view kHandIn = "98010077";

// Logs in and writes down what the screens ask of the city. Three topics are turned into short
// texts such as "walk to 1004" and kept in order in heard, so one comparison checks what was
// asked, with which number, how often and in what order. No city is running here, so nobody acts
// on the requests.
class TaskScreen : public GameTest {
protected:
    using Heard = std::vector<std::string>;

    TaskScreen() {
        game.startLoggedIn();
        // The number is the task's kind. In the tests below it is 1 for a task to hand in, 2 for
        // one in progress and 3 for one on offer.
        ears.observe(kTaskStepWanted, [this](const TaskKind* kind) { hear("step", static_cast<int>(*kind)); });
        ears.observe(kWalkToNpcWanted, [this](const NotifyData* npc) { hear("walk to", npc->type()); });
        ears.observe(kGuideProgressed, [this](const NotifyData* step) { hear("guide", step->type()); });
    }

    // Loads a fresh copy of the task and stores it in the client's collection for that status,
    // replacing one already there under the same number. The reference leads to the stored task,
    // so a test can still change its progress or awards before a screen shows it.
    static CTaskInfo& file(int taskId, TaskStatus status) {
        return CTaskInfos::getInstance()->tasks(status)[taskId] = CTaskInfo::load(taskId);
    }
    void open(const ScreenId<>& id) { openScreenOn(&game.scene(), id); }

    Heard heard;

private:
    void hear(std::string_view what, int number) { heard.push_back(formatText("%s %d", what, number)); }

    Subscriptions ears;
};

using TaskList = TaskScreen;

TEST_F(TaskList, ACardTellsTheWholeTask) {
    // The progress of 2 gives the "(2/3)" on the card. The completed task is left as loaded and
    // must still show its full count, "(1/1)".
    file(kJellyBusiness, TaskStatus::Accepted).progress = 2;
    file(kHowlsAtDusk, TaskStatus::Completed);
    open(screen::kTaskList);
    game.screenshot("tasks-list");

    for (const char* words :
         {"[Errand]", "Jelly Business (2/3)", "Pippa", "Clear Mossy Trail three times", "Moss Jelly", "120", "900",
          "[Story]", "Howls at Dusk (1/1)", "Elder Rowan", "Captain Hale"}) {
        EXPECT_TRUE(game.shows(words)) << words;
    }
}

TEST_F(TaskList, EachButtonSelectsItsTaskAsksForTheNextStepAndCloses) {
    file(kStickyStart, TaskStatus::Accepted);
    file(kHowlsAtDusk, TaskStatus::Completed);
    file(kJellyBusiness, TaskStatus::Available);
    // Each status has a button of its own. A task in progress asks for its step, while one to hand
    // in or to accept first asks for a walk to a speaker.
    const struct {
        std::string_view button;
        int task;
        const char* asks;
    } cases[] = {{kGo, kStickyStart, "step 2"},
                 {kHandIn, kHowlsAtDusk, "walk to 1004"},
                 {kAccept, kJellyBusiness, "walk to 1003"}};

    for (const auto& [button, task, asks] : cases) {
        open(screen::kTaskList);
        // The list does not open on the tasks on offer, so their tab has to be chosen first.
        if (button == kAccept) game.tapPicture(kOfferedTab);
        game.tapPicture(button);
        EXPECT_EQ(player().selectedTaskId, task);
        // The exchange empties heard for the next case, so each comparison sees the requests of
        // one button only.
        EXPECT_EQ(std::exchange(heard, {}), Heard{asks});
        EXPECT_FALSE(game.find<CTaskListLayer>());
    }
}

TEST_F(TaskList, AButtonThatHasScrolledOutOfViewLeavesTheTabsAlone) {
    // It takes three cards to make the list long enough to scroll.
    for (const int task : {kStickyStart, kHowlsAtDusk, kOgreKing}) file(task, TaskStatus::Accepted);
    open(screen::kTaskList);
    const engine::Node* list = game.find<CTaskListLayer>();
    game.drag({500, 200}, {500, 250}, 10, 20);
    game.wait(1);
    // The short drag has moved a card's button out of the view, to where the tabs are. A tap there
    // must not reach the hidden button, so nothing may be heard.
    game.tap(list->toWorld({78, 381}));
    EXPECT_EQ(heard, Heard{});

    // The long drag goes to the other end: the task filed first comes into view and the one filed
    // last leaves it.
    game.drag({500, 120}, {500, 400});
    game.wait(2);
    EXPECT_TRUE(game.shows("A Sticky Start"));
    EXPECT_FALSE(game.shows("The Ogre King"));
}

TEST_F(TaskList, AsManyRowsAsAreAskedForAndThoseBeyondTheTasksAreEmpty) {
    file(kStickyStart, TaskStatus::Accepted);
    open(screen::kTaskList);
    auto* cards = game.find<CTaskTableViewWidget>();
    cards->setNumberOfCells(0);
    EXPECT_FALSE(game.shows("A Sticky Start"));
    // There is one task for two rows. Rows count from 0, so row 1 exists without a task to show,
    // and row 2 does not exist.
    cards->setNumberOfCells(2);
    EXPECT_TRUE(game.shows("A Sticky Start"));
    const auto* table = game.find<engine::TableView>();
    EXPECT_TRUE(table->cellAt(1) && !table->cellAt(2));
}

TEST_F(TaskList, GoodsWithoutANameArePassedOverAndTheRestMovesUp) {
    // The reference stays bound to the stored task, so assigning to goods below changes what the
    // list draws the next time.
    GoodsCounts& goods = file(kHowlsAtDusk, TaskStatus::Accepted).awards[CTaskInfo::kPlainAward].goods;
    goods = {{4, 10}, {1000000, 1}, {1000003, 1}, {1000004, 1}};
    open(screen::kTaskList);
    EXPECT_TRUE(game.shows("Iron Ore"));
    EXPECT_FALSE(game.shows("Glowcap"));
    // The goods' caption marks the first slot of the award. With only the nameless goods left it
    // must vanish, and the experience must move to this same x.
    const float firstSlot = game.findText(text("TASKUI_AWARD_GOODS"))->x();

    goods = {{4, 10}};
    // Choosing the tab by code draws the cards again, now with the changed goods.
    game.find<CTaskListLayer>()->showOneItem(enumTaskType::Accepted);
    EXPECT_FALSE(game.shows(text("TASKUI_AWARD_GOODS")));
    EXPECT_EQ(game.findText(text("TASKUI_EXP"))->x(), firstSlot);
}

TEST_F(TaskList, TheDailyTabNeedsLevelTenAndItsPageGoesWithIt) {
    // A plain label serves as the daily page, so its words tell whether the page is there.
    registerScreen(screen::kDailyTasks, [] { return label("Today's page", regular(17)); });
    file(kStickyStart, TaskStatus::Accepted);
    // Nine is the last level that is refused: the message shows, and neither the old cards nor the
    // page may be seen. At ten the page opens.
    player().mainHero()->level = 9;
    open(screen::kTaskList);
    game.tapPicture(kDailyTab);
    EXPECT_TRUE(game.shows(text("PVE_LEVEL_SO_LOW")));
    EXPECT_FALSE(game.shows("A Sticky Start") || game.shows("Today's page"));

    player().mainHero()->level = 10;
    game.find<CTaskListLayer>()->showOneItem(enumTaskType::Daily);
    EXPECT_TRUE(game.shows("Today's page"));
    game.tapPicture(kOfferedTab);
    EXPECT_FALSE(game.shows("Today's page"));
    // A touch on the tab that is shown leaves its page as it stands.
    const auto* cards = game.find<CTaskTableViewWidget>();
    // The same pointer before and after means that the cards were not built anew, so their scroll
    // position can't have been lost that way.
    game.tapPicture(kOfferedTab);
    EXPECT_EQ(game.find<CTaskTableViewWidget>(), cards);
}

// Makes Elder Rowan the current speaker. The board reads its speaker and his tasks from the
// player, so a test fills npc before it opens the screen.
class TalkBoard : public TaskScreen {
protected:
    TalkBoard() {
        npc.id = kElderRowan;
        npc.type = 0;
    }

    // This refers to the player's own record and is no copy. It is bound before the constructor's
    // body runs, though it is declared after it.
    NPCStruct& npc = player().currentNpc;
};

TEST_F(TalkBoard, AnyRowTalksItsOwnTaskThroughAndThenAsksForItsStep) {
    file(kSparksFly, TaskStatus::Completed);
    file(kStickyStart, TaskStatus::Accepted);
    file(kOgreKing, TaskStatus::Available);
    // The speaker's lists must name the same tasks as the collections filled above. There is one
    // of each kind, so the board has three different rows to choose from.
    npc.tasksToHandIn = {kSparksFly};
    npc.acceptedTasks = {kStickyStart};
    npc.offeredTasks = {kOgreKing};
    // The guide is switched on because its reports are part of what is expected at the end.
    CNewGuideIDList::getInstance()->active = true;
    open(screen::kNpcTalk);
    game.screenshot("tasks-greeting");
    EXPECT_TRUE(game.shows("Elder Rowan") && game.shows("Sit a moment."));

    // The row tapped is not the first, which shows that the board follows the row and doesn't
    // simply take the foremost task.
    game.tapText("The Ogre King");
    game.screenshot("tasks-talk");
    EXPECT_TRUE(game.shows("His den lies past") && game.shows("Iron Ore") && game.shows("240"));
    EXPECT_FALSE(game.shows("Sparks Fly") || game.shows("A Sticky Start"));
    game.tapText("Any advice?");
    EXPECT_FALSE(game.shows("King himself"));
    game.tapText("I'll bring the star home.");

    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (Heard{"guide 1", "guide 1", "guide 2", "step 3"}));
    EXPECT_EQ(player().selectedTaskId, kOgreKing);
    EXPECT_FALSE(game.find<TaskUILayer>());
}

TEST_F(TalkBoard, ATradeTakesTheFirstOfThreeRows) {
    for (const int task : {kStickyStart, kHowlsAtDusk}) file(task, TaskStatus::Completed);
    file(kOgreKing, TaskStatus::Available);
    npc.type = 2;
    npc.tasksToHandIn = {kStickyStart, kHowlsAtDusk};
    // With the trade and the two tasks to hand in, the three rows are full, so this offer finds no
    // place.
    npc.offeredTasks = {kOgreKing};
    open(screen::kNpcTalk);
    EXPECT_TRUE(game.shows(text("MAINGAME_ROCK_BUSINESS_NPC")));
    EXPECT_FALSE(game.shows("The Ogre King"));

    game.tapText("Howls at Dusk");
    game.tapText("Tell me where.");
    EXPECT_EQ(heard, Heard{"step 1"});
    EXPECT_EQ(player().selectedTaskId, kHowlsAtDusk);
}

TEST_F(TalkBoard, AnUnknownTaskOfAnUnknownSpeakerIsPassedOnAtTheFirstTouch) {
    // Neither number is known to the sample story. With no title to show, the row bears the
    // caption of its state, and with nothing to say, one touch passes the task on.
    npc.id = 4711;
    npc.acceptedTasks = {4712};
    open(screen::kNpcTalk);
    game.tapText(text("TASKUI_STATE_ACCEPTED"));
    EXPECT_EQ(heard, Heard{"step 2"});
    EXPECT_FALSE(game.find<TaskUILayer>());
}

// The board breaks lines by bytes, whatever their width, and a fourth line would run into the award.
TEST_F(TalkBoard, EveryPageOfTheSampleStoryFits) {
    // The width each line may take, the first having less than the next two. The 0 makes any
    // fourth line with visible words fail.
    constexpr float kRoom[kTalkLineCount] = {302, 330, 330, 0};
    for (const sql::Row& task : db().query("SELECT ID FROM tbl_task_basicconf")) {
        for (const TaskKind kind : {TaskKind::Offered, TaskKind::InProgress, TaskKind::HandIn}) {
            const std::vector<TalkPage> pages = loadTalk({task.getInt("ID"), kind});
            EXPECT_FALSE(pages.empty());
            for (const TalkPage& page : pages) {
                for (std::size_t i = 0; const std::string_view line : breakTalk(page.words)) {
                    // Blanks left at a break are trimmed first, as they would add to the width
                    // without being seen.
                    EXPECT_LE(label(trim(line), bold(15))->width(), kRoom[i++]) << line;
                }
            }
        }
    }
}

using TasksInTheCity = GameTest;

TEST_F(TasksInTheCity, ATraderOpensHisShopInPlaceOfTheBoard) {
    game.startInCity();
    // The label adds the shop's tab to 4700, so "4703" proves that the trader of gems opened tab
    // 3.
    registerScreen(screen::kMerchant, [](const MerchantArgs& shop) { return label(4700 + shop.tab, regular(17)); });
    player().currentNpc.id = kElderRowan;
    player().currentNpc.type = static_cast<int>(TradeKind::Gems);
    cityHud()->openNPCTalkLayer();
    game.tapText(text("MAINGAME_ROCK_BUSINESS_NPC"));
    EXPECT_TRUE(game.shows("4703"));
    EXPECT_FALSE(game.find<TaskUILayer>());
}

TEST_F(TasksInTheCity, ATalkingErrandIsTakenAndHandedInFromTheList) {
    constexpr int kUnpaidBill = 10052;
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = 6;
        hero.tasks[10004].status = sandbox::TaskStatus::HandedIn;
    });
    // Reads the sandbox's record anew at each call, so the checks see what the server holds and
    // not what the client believes.
    const auto errand = [&] { return game.sandbox->hero(Game::kHeroName).tasks[kUnpaidBill].status; };

    tapFunction(game, func::kTasks);
    game.tapPicture(kOfferedTab);
    game.screenshot("tasks-city-list");
    const engine::Node* newest = game.findText("An Unpaid Bill")->parent();
    // The tap is placed within the bill's own card, since another offered task's card would have a
    // button with the same picture.
    game.tap(newest->toWorld({58, 19}));
    // The button only sends the hero on his way. The board's rows can be tapped once he has
    // reached the speaker.
    awaitArrival(game);
    game.tapText("An Unpaid Bill");
    game.screenshot("tasks-city-talk");
    game.tapText("I'll mention it.");
    EXPECT_EQ(errand(), sandbox::TaskStatus::Done);

    // The server already has the errand as done, but the client's list offers the hand-in only
    // when the news has arrived.
    game.await([] { return CTaskInfos::getInstance()->find(TaskStatus::Completed, kUnpaidBill); });
    // The coin is noted before the hand-in, so the difference of 300 is this errand's reward
    // alone.
    const int coin = player().coin;
    tapFunction(game, func::kTasks);
    game.tapPicture(kHandIn);
    awaitArrival(game);
    game.tapText("An Unpaid Bill");
    game.tapText("I'll tell her.");
    EXPECT_EQ(errand(), sandbox::TaskStatus::HandedIn);
    EXPECT_EQ(player().coin, coin + 300);
}

}  // namespace
}  // namespace oblin::test
