/*
 * Puts the day's tasks in display order and gives their awards names and colours. Stars come
 * through a callable, by default a database query, so the ordering can run without the tables.
 * Names depend on the range a goods id falls in, which awardName and tipName both settle through
 * namedBy.
 */
#include "model/tasks/DailyTaskRules.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"

namespace oblin::daily {
namespace {

// Sorts below a task rated 0, which does have a row.
constexpr int kNoStars = -1;

enum class Named { ByText, Material, Equipment, Nothing };

struct Range {
    int first;
    int last;
    Named by;
};

constexpr Range kNameRanges[] = {
    {1, 999999, Named::ByText},
    {1000000, 1099999, Named::Material},
    {1100000, 1199999, Named::Equipment},
};
// Ids from 9 to 999999 have a text name on a task's row but none in the tip.
constexpr int kLastTipCurrency = 8;

// Indexed by goods id minus 1: id 1 takes the first colour, id 8 green.
constexpr Color kCountColors[] = {{181, 166, 66}, {217, 217, 25},  kRed,          {56, 176, 222},
                                  kOrange,        {100, 100, 100}, {128, 0, 128}, kGreen};

Named namedBy(int goodsId) {
    const auto range = std::ranges::find_if(
        kNameRanges, [&](const Range& each) { return goodsId >= each.first && goodsId <= each.last; });
    // Ids below 1 or above 1199999 fall in no range.
    return range == std::end(kNameRanges) ? Named::Nothing : range->by;
}

std::string tableName(std::string_view table, int goodsId) {
    // SQL cannot bind a table name, so it is formatted in; awardName passes only literals. The id
    // is bound.
    return db().first(fmt::format("SELECT NAME FROM {} where ID=@ID", table), goodsId).getText("NAME");
}

}  // namespace

std::optional<int> starsOf(int taskId) {
    const auto row = db().first("SELECT STAR FROM tbl_EveryDayTask_conf where ID=@TASKID", taskId);
    if (!row) return std::nullopt;
    return row.getInt("STAR");
}

std::vector<DailyTaskInfo> listingOrder(const std::vector<DailyTaskInfo>& tasks, const StarsOf& stars) {
    std::vector<std::pair<int, DailyTaskInfo>> rated;
    // Stars are fetched once per task up front, so sorting does not query again at each
    // comparison.
    for (const DailyTaskInfo& task : tasks) rated.emplace_back(stars(task.taskId).value_or(kNoStars), task);
    // Only the stars are compared, and stability keeps the server's order among equals.
    std::ranges::stable_sort(rated, std::greater{}, &std::pair<int, DailyTaskInfo>::first);
    std::vector<DailyTaskInfo> ordered;
    // Offers A with 3 stars and B with 5, and an accepted C with 1, come out as C, B, A.
    for (const bool taken : {true, false}) {
        for (const auto& [star, task] : rated) {
            if ((task.accepted || task.finished) == taken) ordered.push_back(task);
        }
    }
    return ordered;
}

std::string awardName(int goodsId) {
    switch (namedBy(goodsId)) {
        case Named::ByText: return text(fmt::format("GOODS_ID_TO_NAME_{}", goodsId));
        case Named::Material: return tableName("tbl_bag_material_conf", goodsId);
        case Named::Equipment: return tableName("tbl_bag_equipmaterial_conf", goodsId);
        case Named::Nothing: break;
    }
    return {};
}

std::optional<std::string> tipName(int goodsId) {
    const Named by = namedBy(goodsId);
    if (by == Named::Nothing || (by == Named::ByText && goodsId > kLastTipCurrency)) return std::nullopt;
    return awardName(goodsId);
}

Color countColor(int goodsId) {
    return goodsId >= 1 && goodsId <= std::ssize(kCountColors) ? kCountColors[goodsId - 1] : kWhite;
}

}  // namespace oblin::daily
