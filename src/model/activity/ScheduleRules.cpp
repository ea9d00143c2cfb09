/*
 * Loads the schedule table into a map by id, from which the other functions take the total score
 * and the order of the duties. They work on the map they are given and do not query the table
 * again.
 */
#include "model/activity/ScheduleRules.h"

#include <algorithm>

#include "core/SQLiteManager.h"

namespace oblin {

ScheduleConfigs readScheduleConfigs() {
    ScheduleConfigs configs;
    for (const sql::Row& row : db().query("SELECT * FROM tbl_ActivtyShcedule_conf")) {
        const int id = row.getInt("ID");
        // The whole record is replaced, and extra, which no column fills, stays 0.
        configs[id] = {.id = id,
                       .name = row.isNull("NAME") ? "-" : row.getText("NAME"),
                       .count = row.getInt("NUM"),
                       .score = row.getInt("SCORE"),
                       .functionId = row.getInt("funcID"),
                       .order = row.getInt("orderID")};
    }
    return configs;
}

int fullScore(const ScheduleConfigs& configs) {
    int total = 0;
    for (const auto& [id, config] : configs) total += config.score;
    return total;
}

std::vector<ScheduleDuty> dutyOrder(const std::vector<ScheduleDuty>& duties, const ScheduleConfigs& configs) {
    std::vector<ScheduleDuty> ordered;
    // Each duty is a copy, so the caller's list keeps its own order values.
    for (ScheduleDuty duty : duties) {
        const auto config = configs.find(duty.id);
        if (config == configs.end()) continue;
        duty.order = config->second.order;
        ordered.push_back(duty);
    }
    // Sorting waits until every order has come from the table, as the reply's own value is
    // overwritten above.
    std::ranges::stable_sort(ordered, {}, &ScheduleDuty::order);
    return ordered;
}

}  // namespace oblin
