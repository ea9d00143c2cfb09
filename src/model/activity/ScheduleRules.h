// The schedule's duties as the table describes them, and the order in which the day's reply lists them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/activity/ActivitySchedule.h"

namespace oblin {

struct ScheduleConfig {
    int id = 0;
    std::string name = "-";
    int count = 0;
    int score = 0;
    int extra = 0;
    int functionId = 0;
    int order = 0;
};

using ScheduleConfigs = std::map<int, ScheduleConfig>;

// A later row of an id replaces an earlier one.
ScheduleConfigs readScheduleConfigs();
// Of all the rows, whatever the day's reply lists.
int fullScore(const ScheduleConfigs& configs);

// The duties that have a row, each given its order, by order; equal orders as the reply lists them.
std::vector<ScheduleDuty> dutyOrder(const std::vector<ScheduleDuty>& duties, const ScheduleConfigs& configs);

}  // namespace oblin
