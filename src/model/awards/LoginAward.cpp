/*
 * Turns the award text of a login day into goods counts for a hero's level, and those counts into
 * a tooltip. The tooltip takes its numbers from loginAwardGoods, so both follow the same formula.
 * Where a name comes from depends on the range in which the goods id lies.
 */
#include "model/awards/LoginAward.h"

#include <fmt/format.h>

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/CommonInfo.h"

namespace oblin {
namespace {

constexpr int kLastNamedCurrency = 8;

std::string nameFrom(const char* sql, int goodsId) {
    const auto row = db().first(sql, std::int64_t{goodsId});
    return row ? row.getText(0) : std::string{};
}

// Id 3 is looked up in the text table as GOODS_ID_TO_NAME_3, 1000000 in the material table and
// 1100000 in the equipment table. These ranges must stay in step with isNamed, which decides
// whether the tooltip asks for a name at all.
std::string nameOf(int goodsId) {
    if (goodsId >= 1 && goodsId <= kLastNamedCurrency) return text(fmt::format("GOODS_ID_TO_NAME_{}", goodsId));
    if (goodsId >= 1000000 && goodsId <= 1099999) return getMaterialById(goodsId);
    if (goodsId >= 1100000 && goodsId <= 1199999) return getEquipmentById(goodsId);
    return {};
}

bool isNamed(int goodsId) {
    return (goodsId >= 1 && goodsId <= kLastNamedCurrency) || (goodsId >= 1000000 && goodsId <= 1199999);
}

}  // namespace

std::string getMaterialById(int goodsId) {
    return nameFrom("SELECT NAME FROM tbl_bag_material_conf where ID=@ID", goodsId);
}

std::string getEquipmentById(int goodsId) {
    return nameFrom("SELECT NAME FROM tbl_bag_equipmaterial_conf where ID=@ID", goodsId);
}

std::string getStrAwardByDay(int day) {
    std::string joined;
    // The rows are joined without a separator, and a day without rows gives an empty text.
    for (const sql::Row& row :
         db().query("SELECT AWARD_CONF FROM tbl_LoginAward_conf where CONTINUE_DAYS=@DAY", std::int64_t{day})) {
        joined += row.getText(0);
    }
    return joined;
}

GoodsCounts loginAwardGoods(std::string_view awardText, int level) {
    std::map<int, awardByLv> byLevel;
    CommonInfo::decodeAwardByLv(awardText, byLevel);
    GoodsCounts goods;
    // A count of 200 with a level base of 2 gives a hero of level 10 200 + 10 x 2 = 220.
    for (const auto& [goodsId, award] : byLevel) goods[goodsId] = award.count + level * award.levelBase;
    return goods;
}

std::string loginAwardTip(std::string_view awardText, int level) {
    std::string tip;
    for (const auto& [goodsId, count] : loginAwardGoods(awardText, level)) {
        if (isNamed(goodsId)) tip += fmt::format("{} {}  ", nameOf(goodsId), count);
    }
    // Each entry ends in two spaces, and the last pair is cut off here. The size check keeps the
    // unsigned subtraction from wrapping when no goods were named.
    if (tip.size() >= 2) tip.resize(tip.size() - 2);
    return tip;
}

}  // namespace oblin
