/*
 * Turns goods ids and counts into what the player sees: a glow, a flight of text, the lines of a
 * tip and the tip itself. The lines from goodsTipLines have the form that showSceneTip takes. Both
 * forms of flyGoods end in the one for vectors, which filters the entries. The tip on the scene is
 * known just by the caller's weak reference, so showing and removing must be given the same one.
 */
#include "screens/events/EventGoods.h"

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/goods/BagView.h"
#include "ui/layout/GoodsIcons.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr int kLastCurrencyWithoutGlow = 10;

// What a seller pays for goods of each table, if it says.
int priceOf(int goodsId) {
    // The tables name their price column differently, so a range carries its whole query. Both
    // ends belong to the range: 1150000 falls in the second and reads BASE_PRICE. An id outside
    // the ranges, or one without a row, gives 0, which goodsTipLines takes as no price to show.
    struct Range {
        int first, last;
        const char* sql;
    };
    static constexpr Range kPrices[] = {
        {1000000, 1099999, "SELECT SELL_PRICE FROM tbl_bag_material_conf where ID=@ID"},
        {1100000, 1199999, "SELECT BASE_PRICE FROM tbl_bag_equipmaterial_conf where ID=@ID"},
        {1200000, 1299999, "SELECT PRICE FROM tbl_bag_rock_init where ID=@ID"},
        {9000000, 9999999, "SELECT SELL_PRICE FROM tbl_bag_exchange_conf where ID=@ID"},
    };
    for (const Range& range : kPrices) {
        if (goodsId < range.first || goodsId > range.last) continue;
        const auto row = db().first(range.sql, std::int64_t{goodsId});
        return row ? row.getInt(0) : 0;
    }
    return 0;
}

}  // namespace

std::vector<std::pair<std::string, Color>> goodsTipLines(int goodsId, int count) {
    std::vector<std::pair<std::string, Color>> lines;
    const auto add = [&](std::string line, Color colour = kWhite) {
        // Goods without a name or description thus leave no blank line in the tip.
        if (!line.empty()) lines.emplace_back(std::move(line), colour);
    };
    const Color nameColour =
        goodsId > kLastCurrencyWithoutGlow ? Helper::getColorByQuality(BagView::qualityOf(goodsId)) : kWhite;
    add(BagView::nameOf(goodsId), nameColour);
    add(BagView::descriptionOf(goodsId));
    add(formatText("%s%d", text("GOODS_COUNT"), count));
    if (const int price = priceOf(goodsId); price > 0) add(formatText("%s%d", text("BAG_ITEMTIP_TITLE_PRICE"), price));
    return lines;
}

engine::Ref<engine::Sprite> goodsGlow(int goodsId) {
    int quality = 0;
    if (goodsId >= 1 && goodsId <= kLastCurrencyWithoutGlow) return nullptr;
    // The quality comes back through the first argument, and counts only if the call succeeds.
    if (!BagView::getQualityByID(quality, goodsId)) return nullptr;
    return qualityGlow(quality);
}

void flyGoods(const std::vector<GoodsCount>& goods, Vec2 start) {
    std::vector<GoodsFly> flying;
    for (const auto& [goodsId, count] : goods) {
        // A negative id or a count below 1 drops the entry; id 0 with a count passes.
        if (goodsId >= 0 && count >= 1) flying.push_back({goodsId, count});
    }
    Helper::flyText(flying, start);
}

void flyGoods(const GoodsCounts& goods, Vec2 start) {
    std::vector<GoodsCount> list;
    for (const auto& [goodsId, count] : goods) list.push_back({goodsId, count});
    flyGoods(list, start);
}

void showSceneTip(engine::Weak<GameTipsWidget>& shown, const std::vector<std::pair<std::string, Color>>& lines,
                  Vec2 point, int tag) {
    constexpr int kTipZ = 2;
    // The old tip goes first, because `shown` is about to be overwritten and is the one way to
    // reach it.
    removeSceneTip(shown);
    const auto tip = GameTipsWidget::create();
    for (const auto& [line, colour] : lines) tip->addString(line, colour);
    tip->showTips(point);
    shown = tip.get();
    if (engine::Node* scene = engine::Stage::instance().runningScene()) scene->addChild(tip, kTipZ, tag);
}

void removeSceneTip(engine::Weak<GameTipsWidget>& shown) {
    // The tip may have gone with its scene already, which leaves the weak reference empty.
    if (shown) shown->removeFromParent();
    shown = nullptr;
}

}  // namespace oblin
