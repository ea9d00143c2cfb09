#include "model/awards/LoginAward.h"

#include <fmt/format.h>

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/CommonInfo.h"

namespace oblin {
namespace {

constexpr int kLastNamedCurrency = 8;

std::string nameOf(int goodsId) {
    struct Range {
        int first, last;
        const char* sql;
    };
    static constexpr Range kTables[] = {
        {1000000, 1099999, "SELECT NAME FROM tbl_bag_material_conf where ID=@ID"},
        {1100000, 1199999, "SELECT NAME FROM tbl_bag_equipmaterial_conf where ID=@ID"},
    };
    if (goodsId >= 1 && goodsId <= kLastNamedCurrency) return text(fmt::format("GOODS_ID_TO_NAME_{}", goodsId));
    for (const Range& range : kTables) {
        if (goodsId < range.first || goodsId > range.last) continue;
        const auto row = db().first(range.sql, std::int64_t{goodsId});
        return row ? row.getText(0) : std::string{};
    }
    return {};
}

bool isNamed(int goodsId) {
    return (goodsId >= 1 && goodsId <= kLastNamedCurrency) || (goodsId >= 1000000 && goodsId <= 1199999);
}

}  // namespace

std::string loginAwardText(int day) {
    std::string joined;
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
    for (const auto& [goodsId, award] : byLevel) goods[goodsId] = award.count + level * award.levelBase;
    return goods;
}

std::string loginAwardTip(std::string_view awardText, int level) {
    std::string tip;
    for (const auto& [goodsId, count] : loginAwardGoods(awardText, level)) {
        if (isNamed(goodsId)) tip += fmt::format("{} {}  ", nameOf(goodsId), count);
    }
    if (tip.size() >= 2) tip.resize(tip.size() - 2);
    return tip;
}

}  // namespace oblin
