// What the daily tab works out from the server's offers and the tables: their order and the names of their awards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "model/tasks/DailyTasks.h"

namespace oblin::daily {

// The stars of a task, or none for one without a row.
using StarsOf = std::function<std::optional<int>(int taskId)>;
std::optional<int> starsOf(int taskId);

// The most stars first, equal ones as the server sent them, and a task without stars last; the one held or finished
// comes before all that are merely offered.
std::vector<DailyTaskInfo> listingOrder(const std::vector<DailyTaskInfo>& tasks, const StarsOf& stars = starsOf);

// On a task's row: every id up to 999999 by the text table, materials and equipment by their own; others nameless.
std::string awardName(int goodsId);
// In the tip of a claimed award, which names only the eight currencies and the goods of the two tables.
std::optional<std::string> tipName(int goodsId);
Color countColor(int goodsId);

}  // namespace oblin::daily
