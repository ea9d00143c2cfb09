/*
 * Checks how stored tasks become list rows with a progress text, and how a talk script is split
 * into pages and its words into four lines. The row test fills the shared task store first, since
 * the row functions take no arguments and read from there.
 */
#include <gtest/gtest.h>

#include "model/tasks/CTaskInfos.h"
#include "model/tasks/TaskTalk.h"

namespace oblin::test {
namespace {

using enum TaskKind;

TEST(TaskRows, TasksInProgressComeBeforeThoseToHandInAndTheNewestFirst) {
    CTaskInfos& store = *CTaskInfos::getInstance();
    // A locked task must show up in neither list: 11 is missing from the accepted rows, and the
    // offered rows stay empty.
    store.tasks(TaskStatus::Locked) = {{11, {}}};
    store.tasks(TaskStatus::Accepted) = {{5, {}}, {9, {}}};
    store.tasks(TaskStatus::Completed) = {{7, {}}};

    EXPECT_EQ(acceptedTaskRows(), (std::vector<TaskRow>{{9, InProgress}, {5, InProgress}, {7, HandIn}}));
    EXPECT_TRUE(offeredTaskRows().empty());
}

TEST(TaskRows, ProgressFollowsTheKind) {
    // Progress 2 of 3 shows as 0 while offered, and a task to hand in shows its full target even
    // at progress 0. A progress of -1 or a target of 0 gives no text.
    const struct {
        TaskKind kind;
        int progress;
        int target;
        std::string_view shown;
    } cases[] = {
        {Offered, 2, 3, " (0/3)"}, {InProgress, 2, 3, " (2/3)"}, {HandIn, 0, 3, " (3/3)"},
        {InProgress, -1, 3, ""},   {HandIn, 0, 0, ""},
    };
    for (const auto& [kind, progress, target, shown] : cases) {
        CTaskInfo task;
        task.progress = progress;
        task.targetCount = target;
        EXPECT_EQ(taskProgressText(task, kind), shown);
    }
}

TEST(TaskTalk, APageMayLackItsAnswerAndAScriptItsPages) {
    EXPECT_EQ(parseTalk("Hello#Hi#extra$Bye$"), (std::vector<TalkPage>{{"Hello", "Hi"}, {"Bye", ""}}));
    EXPECT_TRUE(parseTalk("").empty());
}

TEST(TaskTalk, LinesAreCutBetweenCharactersAndTheLastTakesTheRest) {
    const auto lengths = [](const std::string& words) {
        std::vector<std::size_t> bytes;
        for (const std::string_view line : breakTalk(words)) bytes.push_back(line.size());
        return bytes;
    };
    using Lengths = std::vector<std::size_t>;
    EXPECT_EQ(lengths(std::string(57, 'a')), (Lengths{57, 0, 0, 0}));
    EXPECT_EQ(lengths(std::string(250, 'a')), (Lengths{57, 57, 57, 79}));
    // The character takes three bytes in UTF-8, so a cut at byte 57 would split it; the first line
    // stops at 56 instead.
    EXPECT_EQ(lengths(std::string(56, 'a') + "龙"), (Lengths{56, 3, 0, 0}));
}

}  // namespace
}  // namespace oblin::test
