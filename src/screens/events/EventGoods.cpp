#include "screens/events/EventGoods.h"

#include "model/goods/BagView.h"
#include "ui/layout/GoodsIcons.h"

namespace oblin {
namespace {

constexpr int kLastCurrencyWithoutGlow = 10;

}  // namespace

engine::Ref<engine::Sprite> goodsGlow(int goodsId) {
    int quality = 0;
    if (goodsId >= 1 && goodsId <= kLastCurrencyWithoutGlow) return nullptr;
    if (!BagView::getQualityByID(quality, goodsId)) return nullptr;
    return qualityGlow(quality);
}

void flyGoods(const std::vector<GoodsCount>& goods, Vec2 start) {
    std::vector<GoodsFly> flying;
    for (const auto& [goodsId, count] : goods) {
        if (goodsId >= 0 && count >= 1) flying.push_back({goodsId, count});
    }
    Helper::flyText(flying, start);
}

void flyGoods(const GoodsCounts& goods, Vec2 start) {
    std::vector<GoodsCount> list;
    for (const auto& [goodsId, count] : goods) list.push_back({goodsId, count});
    flyGoods(list, start);
}

}  // namespace oblin
