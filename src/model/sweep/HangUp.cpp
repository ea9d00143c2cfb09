/*
 * Puts an award's goods id and count into words, taking the name from the bag's lookup.
 */
#include "model/sweep/HangUp.h"

#include "base/Log.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"

namespace oblin {

std::string AwardItem::getName() const {
    std::string name = BagView::nameOf(goodsId);
    // A missing name is only logged, so three such goods that are no currency read "*3".
    if (name.empty()) logWarning("Goods {} has no name", goodsId);
    return name;
}

std::string AwardItem::getCountString() const {
    return std::to_string(count);
}

std::string AwardItem::getNameAndCount(int goodsId, int count) {
    const AwardItem item{goodsId, count};
    return item.getName() + (isAwardCurrency(goodsId) ? ": " : "*") + item.getCountString();
}

}  // namespace oblin
