/*
 * Tests the commands for story tasks and for daily tasks. Story tasks live in CTaskInfos as
 * separate lists per status, and answers and pushes move entries between them, so those tests seed
 * the store, play replies and read the lists back. Daily tasks are checked through the payloads of
 * kDailyTaskEvent alone. In the expected posts, a number after a colon is the value a topic
 * carries, and one after a slash is the event.
 */
#include "net/commands/TaskCommands.h"

#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/tasks/CTaskInfos.h"
#include "net/commands/DailyTaskCommands.h"
#include "support/net/CommandTest.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

using enum TaskStatus;

class Tasks : public CommandTest, protected TaskCommands {
protected:
    Tasks() {
        usePackData();
        watch(kTaskListAnswered, kTaskAccepted, kTaskCompleted, kTasksChanged, kTaskDelivered, kTaskGivenUp,
              kTaskStatusPushed);
        // Accepting, delivering and giving up take no argument; the 'id':7 in their bodies comes
        // from this selection.
        player().selectedTaskId = 7;
    }

    CTaskInfos& store = *CTaskInfos::getInstance();
};

// The same server result is translated differently per command: 2 becomes 5 for the list but 18
// for a delivery, and 1 becomes 20 for giving up. Giving up reads the upper-case RES, so a reply
// with 'res':0 counts as unknown and yields 5. After a successful list or delivery, the change
// topic 148 comes before the result.
TEST_F(Tasks, RequestsAndResultCodes) {
    run({
        {postTaskInfoProtocol,
         100,
         kNoBody,
         {{"{'res':0}", "148 145:0"}, {"{'res':1}", "145:17"}, {"{'res':2}", "145:5"}, {kUnreadable, "145:none"}}},
        {postAcceptTaskProtocol,
         101,
         "{'id':7}",
         {{"{'res':0}", "146:0"}, {"{'res':1}", "146:17"}, {"{'res':2}", "146:5"}}},
        {postPushCompleteTaskProtocol, 102, kPush, {{"{'id':0}", "147:0"}, {"{'id':-1}", ""}, {kUnreadable, ""}}},
        {postDeliverTaskProtocol,
         103,
         "{'id':7}",
         {{"{'res':0}", "148 149:0"}, {"{'res':1}", "149:17"}, {"{'res':2}", "149:18"}}},
        {postGiveUpTaskProtocol,
         104,
         "{'id':7}",
         {{"{'RES':0}", "150:0"}, {"{'RES':1}", "150:20"}, {"{'RES':2}", "150:17"}, {"{'res':0}", "150:5"}}},
        {postPushUpdateTaskstsProtocol,
         105,
         kPush,
         {{"{'id':0,'status':1}", ""},
          {"{'id':7,'status':0}", "151:none 148"},
          {"{'id':7,'status':3}", "151:none 148"}}},
    });
}

TEST_F(Tasks, TheListReplacesTheStoreAndAHandInAddsToIt) {
    // Award ids sort the amounts: 8 goes to experience (80), 1 to coins (300), 2 to yuanbao (20)
    // and 5 to yueli (9). Id 4 has no field of its own and ends up among the goods. The target
    // count 3 is NUM in END_CONDITION.
    replaceTable(
        "tbl_task_basicconf", "ID, NAME, TYPE, IID, PRE_GRADE, BEGIN_NPC, END_NPC, DES, END_CONDITION, AWARD",
        R"((7, 'Slimes', 1, 101, 2, 1001, 1004, 'Go', '{"ID":101,"NUM":3}', '[{"type":0,"detail":[{"ID":8,"NUM":80},)"
        R"({"ID":1,"NUM":300},{"ID":2,"NUM":20},{"ID":5,"NUM":9},{"ID":4,"NUM":1}]}]'))");
    // This entry is not in the list that arrives next, so it shows whether the old contents are
    // dropped.
    store.tasks(Locked)[1] = {};
    exchange(postTaskInfoProtocol, 100, kNoBody,
             "{'res':0,'tl':[{'id':7,'status':2,'n':1},{'id':8,'status':1,'n':5},{'id':9,'status':4}]}");
    // Task 7 comes back with n 2, but an entry already in the store is not overwritten, so its
    // progress stays 1. Task 10 is new and is added.
    exchange(postDeliverTaskProtocol, 103, "{'id':7}",
             "{'res':0,'tl':[{'id':7,'status':2,'n':2},{'id':10,'status':1}],'el':[{'mid':1000001,'gid':4}]}");

    const CTaskInfo& task = store.tasks(Accepted).at(7);
    EXPECT_EQ(std::tie(task.name, task.type, task.instanceId, task.requiredLevel, task.beginNpc, task.endNpc,
                       task.progress, task.targetCount),
              std::tuple("Slimes", 1, 101, 2, 1001, 1004, 1, 3));
    EXPECT_EQ(std::tie(task.experienceAward, task.coinAward, task.yuanbaoAward, task.yueliAward),
              std::tuple(80, 300, 20, 9));
    EXPECT_EQ(task.awards.at(0).goods, (GoodsCounts{{4, 1}}));
    // Task 8 arrived with n 5, but a task that is merely available takes no progress.
    EXPECT_EQ(store.tasks(Available).at(8).progress, 0);
    EXPECT_TRUE(store.find(Available, 10));
    EXPECT_TRUE(store.tasks(Locked).empty() && store.tasks(Completed).empty());
    EXPECT_EQ(CPopWinList::getInstance()->newEquipment, (std::map<int, int>{{1000001, 4}}));
}

TEST_F(Tasks, ATaskMovesThroughTheListsAndOnlyCompletionRewritesItsStatus) {
    // The entry is default-made, so its status field reads Locked whichever list it is moved to.
    store.tasks(Locked)[7] = {};
    EXPECT_EQ(exchange(postPushUpdateTaskstsProtocol, 105, kPush, "{'id':7,'status':1}"), "151:0 148");
    exchange(postAcceptTaskProtocol, 101, "{'id':7}", "{'res':0}");
    EXPECT_EQ(exchange(postPushUpdateTaskstsProtocol, 105, kPush, "{'id':7,'status':2,'n':2}"), "151:none 148");
    // The list an entry sits in tells its state here, not its status field: the task is in
    // Accepted and still says Locked. Only completion, below, brings the field into line.
    EXPECT_EQ(store.tasks(Accepted).at(7).status, Locked);

    exchange(postPushCompleteTaskProtocol, 102, kPush, "{'id':7}");
    const CTaskInfo& task = store.tasks(Completed).at(7);
    EXPECT_EQ(std::tie(task.status, task.progress), std::tuple(Completed, 2));
    EXPECT_TRUE(store.tasks(Locked).empty() && store.tasks(Available).empty() && store.tasks(Accepted).empty());
}

class DailyTasks : public CommandTest, protected DailyTaskCommands {};

// Accepting raises the waiting layer and lowers it even when the answer is unreadable. The
// completion query posts -88 on failure too, so listeners must look at the state it carries.
TEST_F(DailyTasks, RequestsAndEvents) {
    watch(kDailyTaskEvent);
    const auto& award = capture<DailyTaskAwardInfo>(kDailyTaskEvent, DailyTaskEvent::Awarded);
    const auto& completion = capture<DailyTaskCompletion>(kDailyTaskEvent, DailyTaskEvent::Completion);
    run({
        {postDailyTask_GetInfo, 2900, kNoBody, {{"{'RES':1}", "236/0"}, {kUnreadable, ""}}},
        {[] { postDailyTask_AcceptTask(4); },
         2901,
         "{'UN':4}",
         {{"{'RES':0,'UN':4}", "wait unwait 236/1"}, {kUnreadable, "wait unwait"}}},
        {[] { postDailyTask_FinishSoon(4); }, 2902, "{'UN':4}", {{"{'RES':0}", "236/2"}}},
        {[] { postDailyTask_Giveup(4); }, 2904, "{'UN':4}", {{"{'RES':0}", "236/4"}}},
        {[] { postDailyTask_GetAward(4); },
         2905,
         "{'UN':4}",
         {{"{'RES':0,'UN':4,'A':[{'id':1,'count':5},{'id':2.0,'count':6}]}", "236/5"}, {kUnreadable, ""}}},
        {postGetUpdateDailyTaskCompleted, 2907, kNoBody, {{kUnreadable, "236/-88"}, {"{'RES':1,'S':1}", "236/-88"}}},
    });
    EXPECT_EQ(award.value().awards, (std::vector<DailyTaskAward>{{1, 5}, {0, 6}}));
    // The last reply had 'S':1 but result 1, so the state was ignored and stays -1.
    EXPECT_EQ(completion.value().state, -1);
    exchange(setPushUpdateDailyTaskCompleted, 2907, kPush, "{'RES':0,'S':1}");
    EXPECT_EQ(completion.value().state, 1);
}

// A flag is set by the integer 0; 0.0 or an absent key leaves it false. The same reply goes to
// both commands, yet the refreshed task is unfinished despite 'D':0.
TEST_F(DailyTasks, FlagsAreSetByZeroAndARefreshedTaskIsNeverFinished) {
    const auto& listed = capture<TodayTaskInfo>(kDailyTaskEvent, DailyTaskEvent::List);
    const auto& refreshed = capture<TodayTaskInfo>(kDailyTaskEvent, DailyTaskEvent::Refreshed);
    constexpr auto kReply =
        "{'RES':0,'LF':9,'RF':2,'TL':[{'UN':1,'ID':50,'A':0,'N':3,'D':0},{'UN':2,'ID':51,'A':0.0,'N':4.0}]}";
    exchange(postDailyTask_GetInfo, 2900, kNoBody, kReply);
    exchange([] { postDailyTask_Refresh(DailyTaskRefresh::Paid); }, 2903, "{'T':2}", kReply);
    EXPECT_EQ(listed.value().tasks, (std::vector<DailyTaskInfo>{{1, 50, true, 3, true}, {2, 51, false, 0, false}}));
    EXPECT_EQ(std::tie(listed->remainingToday, listed->refreshProps), std::tuple(9, 2));
    EXPECT_FALSE(refreshed.value().tasks.at(0).finished);
}

}  // namespace
}  // namespace oblin::test
