/*
 * Lays out a task's award as pairs of caption and value: goods first, then experience, then coin.
 * Each pair takes the next slot, so a missing part leaves no gap; a task with coin alone shows it
 * in the first slot.
 */
#include "screens/tasks/TaskAwardLine.h"

#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "model/tasks/CTaskInfos.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kExperienceColor{25, 217, 47};
constexpr Color kCoinColor{237, 141, 16};
constexpr float kGap = 4;

}  // namespace

bool TaskAwardLine::init(const CTaskInfo& task, const Look& look) {
    look_ = look;
    addGoods(task);
    if (task.experienceAward > 0) add("TASKUI_EXP", std::to_string(task.experienceAward), kExperienceColor);
    if (task.coinAward > 0) add("TASKUI_COIN", std::to_string(task.coinAward), kCoinColor);
    return true;
}

void TaskAwardLine::addGoods(const CTaskInfo& task) {
    const auto award = task.awards.find(CTaskInfo::kPlainAward);
    if (award == task.awards.end()) return;
    for (const auto& [goodsId, count] : award->second.goods) {
        if (std::string name; !goodsTableOf(goodsId).empty() && BagView::getNameByID(name, goodsId)) {
            return add("TASKUI_AWARD_GOODS", name, Helper::getColorByQuality(BagView::qualityOf(goodsId)));
        }
        // Without skipping, the first goods entry is the only one tried.
        if (!look_.skipsNamelessGoods) return;
    }
}

void TaskAwardLine::add(std::string_view captionKey, std::string_view value, Color color) {
    // The index needs no check while init adds at most three pairs, one for each slot.
    const auto [captionX, valueX, endX] = look_.slots[filled_++];
    // A slot of {10, 46, 131} gives the caption 46 - 10 - 4 = 32 and the value 131 - 46 - 4 = 81.
    place(label(text(captionKey), look_.style), {captionX, 0}).anchor(kLeftMiddle).fit(valueX - captionX - kGap);
    place(label(value, look_.style.colored(color)), {valueX, 0}).anchor(kLeftMiddle).fit(endX - valueX - kGap);
}

}  // namespace oblin
