// The day's duties, and the lottery wheel that their score earns turns on.
#pragma once

#include <vector>

#include "core/notify/Topic.h"
#include "model/activity/LotteryAward.h"

namespace oblin {

struct ScheduleDuty {
    int id = 0;
    int done = 0;
    int required = 0;
    int order = 0;  ///< Filled by the screen from the duty's configuration.

    bool operator==(const ScheduleDuty&) const = default;
};

struct ActivitySchedule {
    int result = -1;
    std::vector<ScheduleDuty> duties;
    int score = 0;
    int chances = 0;
    std::vector<LotteryAward> awards;
};

struct LotteryResult {
    int result = -1;
    int uid = 0;  ///< Of the award won.
    int chances = 0;

    bool operator==(const LotteryResult&) const = default;
};

enum class ScheduleEvent {
    Schedule = 1,  ///< ActivitySchedule
    Drawn = 2,     ///< LotteryResult
    Close = 3,
    OpenActivity = 4,  ///< int: the activity, which first needs fresh fight values
    Hint = 5,          ///< int: 1 when the HUD's button should draw attention
};
inline constexpr Topic<NotifyData> kScheduleEvent{280};

}  // namespace oblin
