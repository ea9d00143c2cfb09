/*
 * Checks three rules of the HUD by calling their functions directly, without starting a city:
 * where a button joins its row, which task is offered first and how spans of time are worded.
 */
#include "HudTest.h"
#include "screens/city/HudWords.h"
#include "screens/city/TaskChoice.h"

namespace oblin::test {
namespace {

TEST(ButtonOrder, AButtonJoinsBehindTheLastSmallerOneAndOneWithoutARowIsTheLargest) {
    // The row need not be sorted: in {5, 1, 6} the last one smaller than 3 is at index 1, so the
    // button goes to 2. An equal order is not smaller, so 4 goes in front of the 4.
    const struct {
        std::vector<int> row;
        int order;
        std::size_t index;
    } cases[] = {
        {{}, 3, 0}, {{2, 4}, 1, 0}, {{2, 4}, 3, 1}, {{2, 4}, 4, 1}, {{2, 4}, -1, 2}, {{2, -1}, 9, 1}, {{5, 1, 6}, 3, 2},
    };
    for (const auto& [row, order, index] : cases) EXPECT_EQ(insertionIndex(row, order), index) << order;
}

TEST(TaskChoice, TheMostPressingKindComesFirstAndWithinItTheMainLine) {
    // The tasks pile up in one object, so every later one has to win over all those before it.
    CTaskInfos tasks;
    const auto add = [&](TaskStatus status, int id, int type) {
        tasks.tasks(status)[id].type = type;
        return curTaskInfo(tasks).value_or(TaskChoice{}).taskId;
    };
    EXPECT_EQ(add(TaskStatus::Completed, 1, 2), kNoTask) << "neither main line nor side errand";
    EXPECT_EQ(add(TaskStatus::Locked, 2, 0), 2);
    EXPECT_EQ(add(TaskStatus::Available, 3, 1), 3);
    EXPECT_EQ(add(TaskStatus::Available, 4, 0), 4);
    EXPECT_EQ(add(TaskStatus::Accepted, 5, 1), 5);
    EXPECT_EQ(add(TaskStatus::Completed, 6, 1), 6);
    EXPECT_EQ(curTaskInfo(tasks)->kind, TaskKind::HandIn);
}

TEST(HudWords, SpansOfTimeAtTheirEdges) {
    usePack();
    // Rounding up adds a minute to the whole ones without carrying: 3599 s give 59 + 1 = 60
    // minutes, and 3600 s give one hour and one minute.
    EXPECT_EQ(timeLeftText(3599, MinuteRounding::Up), worded("0d_0h_60m_"));
    EXPECT_EQ(timeLeftText(3600, MinuteRounding::Up), worded("0d_1h_1m_"));
    EXPECT_EQ(timeLeftText(90001, MinuteRounding::Up), worded("1d_1h_1m_"));
    EXPECT_EQ(timeLeftText(3600, MinuteRounding::Down), worded("0d_1h_0m_"));
    EXPECT_EQ(offlineText(86399, 7), worded("You were away for_23h_59m_59s  Experience +7"));
    EXPECT_EQ(offlineText(86400, 7), "You were away for more than a day.  Experience +7");
}

}  // namespace
}  // namespace oblin::test
