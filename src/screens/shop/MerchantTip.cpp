/*
 * Turns a goods id into the coloured lines of its tip. merchantTipLines() finds the range that
 * holds the id and calls its builder, which reads the goods' data and returns the lines from top
 * to bottom, the name first in the colour of its quality. An id outside the ranges gives an empty
 * list, and the caller then opens no tip.
 */
#include "screens/shop/MerchantTip.h"

#include "core/SQLiteManager.h"
#include "model/goods/BagView.h"
#include "screens/bag/ItemTipEquip.h"
#include "screens/bag/ItemTipExchange.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kRequirement{140, 208, 80};
constexpr Color kInlaid{0, 255, 0};
constexpr int kHoles = 4;

using Lines = std::vector<MerchantTipLine>;

std::string levelLine(int level) {
    return text("BAG_ITEMTIP_TITLE_USELEVEL") + requiredLevelWords(level);
}

// The id goes in with the record and getMaterialInfo() fills in the rest. Lines given without a
// colour take the default of MerchantTipLine.
Lines materialLines(int goodsId) {
    CMaterialInfo material{.goodsId = goodsId};
    BagView::getMaterialInfo(material);
    return {{material.name, Helper::getColorByQuality(material.quality)},
            {text("BAG_ITEMTIP_TITLE_DESC")},
            {material.description}};
}

Lines equipmentLines(int goodsId) {
    CEquipInfo equip;
    BagView::getEquipInfoByMID(equip, goodsId, 1);
    std::string job;
    Helper::getJobLimitByOccu(equip.job, job);
    Lines lines{{equip.name, Helper::getColorByQuality(equip.quality)},
                {levelLine(equip.requiredLevel), kRequirement},
                {job, kRequirement}};
    // A level without a row in this table simply gets no reinforcement line.
    if (const auto reinforce = db().first("select LV_NAME from tbl_reinforce_level_conf where LEVEL=@l", equip.level)) {
        lines.push_back({formatText("%s%s", text("BAG_ITEMTIP_TITLE_EQUIP_LEVE"), reinforce.getText("LV_NAME"))});
    }
    for (std::string& line : equipAttributeLines(equip)) lines.push_back({std::move(line)});
    // Two inlaid rocks read as 2 / 4, and the loop below then adds two indented lines with their
    // effects.
    lines.push_back(
        {formatText("%s%s%d / %d%s", text("BAG_ITEMTIP_TITLE_EQUIP_STONE"), text("BAG_ITEMTIP_TITLE_LEFT_BRACKET"),
                    static_cast<int>(equip.rocks.size()), kHoles, text("BAG_ITEMTIP_TITLE_RIGHT_BRACKET"))});
    for (const auto& [id, hole] : equip.rocks) lines.push_back({"  " + hole.rock.effectDescription, kInlaid});
    return lines;
}

Lines rockLines(int goodsId) {
    CRockInfo rock;
    BagView::getRockInfo(rock, goodsId);
    return {{rock.name, Helper::getColorByQuality(rock.quality)},
            {text("ROCK_UI_TIP_APPEND")},
            {rock.effectDescription},
            {text("ROCK_UI_TIP_DETAIL")},
            {formatText("%s%s", text("BUSINESSUI_TIPS_DESCRIPTION"), rock.description)}};
}

Lines exchangeLines(int goodsId) {
    CMaterialInfo exchange{.goodsId = goodsId};
    BagView::getMaterialInfo(exchange);
    Lines lines{{exchange.name, Helper::getColorByQuality(exchange.quality)}, {levelLine(exchange.level)}};
    // Each gift line brings its own colour along.
    for (auto& [line, color] : giftContentLines(goodsId)) lines.push_back({std::move(line), color});
    return lines;
}

// Both ends belong to the range.
struct TipRange {
    int first;
    int last;
    Lines (*lines)(int goodsId);
};
// The exchange range reaches far beyond the table of exchange goods; ids without a row show a name-less tip.
constexpr TipRange kTipRanges[] = {
    {1000000, 1099999, materialLines},
    {1100000, 1199999, equipmentLines},
    {1200000, 1299999, rockLines},
    {9000000, 9000000 + 10999999, exchangeLines},
};

}  // namespace

std::vector<MerchantTipLine> merchantTipLines(int goodsId) {
    // The ranges do not overlap, so their order is free: 1150000 passes the first and gets
    // equipmentLines, while 1300000 fits none.
    for (const TipRange& range : kTipRanges) {
        if (goodsId >= range.first && goodsId <= range.last) return range.lines(goodsId);
    }
    return {};
}

}  // namespace oblin
