// The day's repeatable tasks. The server keeps them; the client only shows its answers.
#pragma once

#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

#include <vector>

namespace oblin {

struct DailyTaskInfo {
    int uid = 0;  ///< The server's number of this offer of the task.
    int taskId = 0;
    bool accepted = false;
    int progress = 0;
    bool finished = false;

    bool operator==(const DailyTaskInfo&) const = default;
};

struct TodayTaskInfo {
    int result = 0;
    int remainingToday = 0;
    int refreshProps = 0;
    std::vector<DailyTaskInfo> tasks;
};

struct AcceptOrGiveUpDailyTaskInfo {
    int result = 0;
    int uid = 0;
};

using DailyTaskAward = GoodsCount;

struct DailyTaskAwardInfo {
    int result = 0;
    int uid = 0;
    std::vector<DailyTaskAward> awards;
};

/// Whether a finished daily task waits for its award to be claimed.
struct DailyTaskCompletion {
    int result = -1;
    int state = -1;
};

enum class DailyTaskRefresh { WithProp = 1, Paid = 2 };

enum class DailyTaskEvent {
    HintOff = -99,       ///< DailyTaskCompletion
    Completion = -88,    ///< DailyTaskCompletion
    List = 0,            ///< TodayTaskInfo
    Accepted = 1,        ///< AcceptOrGiveUpDailyTaskInfo
    FinishedAtOnce = 2,  ///< AcceptOrGiveUpDailyTaskInfo
    Refreshed = 3,       ///< TodayTaskInfo
    GivenUp = 4,         ///< AcceptOrGiveUpDailyTaskInfo
    Awarded = 5,         ///< DailyTaskAwardInfo
};

inline constexpr Topic<NotifyData> kDailyTaskEvent{236};

}  // namespace oblin
