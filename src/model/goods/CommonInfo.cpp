/*
 * Decodes award texts of events without asking who the hero is, and turns an award's currencies
 * into a line of text. The cells come from scanGoodsCells(); when a goods id occurs twice, the
 * first entry stays, because emplace() does not overwrite.
 */
#include "model/goods/CommonInfo.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "core/ResourceManager.h"
#include "model/goods/Decoders.h"
#include "model/goods/GoodsCell.h"
#include "model/goods/GoodsId.h"

namespace oblin {

void CommonInfo::decodeAwardCell(std::string_view text, CAwardInfo& award) {
    Helper::decodeCommon(text, award.goods);
}

void CommonInfo::decodeAwardByLv(std::string_view text, std::map<int, awardByLv>& out) {
    for (const GoodsCell& cell : scanGoodsCells(text)) {
        // Searches only the cell's own text, so a level base from a later cell is not picked up.
        const auto levelBase = numberAfter(cell.own, GoodsCell::kLevelBaseKey);
        if (!levelBase) return;
        out.emplace(cell.goodsId, awardByLv{cell.count, *levelBase});
    }
}

void CommonInfo::decodeActivityAward(std::string_view text, std::vector<int>& out) {
    // The piece behind the last comma is dropped: "3,5,8" appends 3 and 5, and so does "3,5,".
    for (const std::string& number : splitText(text, ",", Pieces::DropLast)) out.push_back(toInt(number));
}

std::string CommonInfo::componentAwardtoStr(const CAwardInfo& award) {
    std::string line;
    for (const auto& [goodsId, count] : award.goods) {
        // An award without currencies gives an empty line.
        if (!isAwardCurrency(goodsId)) continue;
        line += fmt::format("{} {}  ", text(fmt::format("GOODS_ID_TO_NAME_{}", goodsId)), count);
    }
    return line;
}

}  // namespace oblin
