/*
 * Looks up the click stone's figures in the configuration tables with a fresh query each time, and
 * holds no state. A missing row becomes a default or an empty optional, depending on the function.
 */
#include "model/activity/ClickStoneRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "core/SQLiteManager.h"

namespace oblin::clickstone {
namespace {

constexpr int kStoneTypes = 5;

}  // namespace

int ReturnMaxCount(int vipLevel) {
    return db().first("SELECT * FROM tbl_vip_count_conf WHERE VIP=@AAA", vipLevel).getInt("TIME");
}

int ReturnCostByCount(int vipLevel, int purchasesLeft) {
    const int perDay = ReturnMaxCount(vipLevel);
    if (perDay == 0) return 1;
    // Rows count purchases from 1: with 5 a day and 2 left, 3 are made, so the fourth's price is
    // read.
    const auto row = db().first("SELECT * FROM tbl_money_form_count_conf WHERE NUM=@AAA", perDay - purchasesLeft + 1);
    return row ? row.getInt("YBCOST") : 1;
}

std::string ReturnRefurbishByCost(int kind) {
    const std::string name = kind == kRefreshKind ? "FRESH" : "FULL";
    return db().first("SELECT * FROM tbl_client_text_conf WHERE TIPNAME=@AAA", name).getText("CONTENT");
}

int priceOf(int kind) {
    const std::string price = ReturnRefurbishByCost(kind);
    int value = 0;
    // Stops at the first character that is not a digit, so "50 gold" gives 50; without a leading
    // number value stays 0.
    std::from_chars(price.data(), price.data() + price.size(), value);
    return value;
}

std::optional<int> coinsOfStrike(int heroLevel, int stoneType) {
    // The type becomes part of a column name below, so only existing columns may be asked for.
    if (stoneType < 1 || stoneType > kStoneTypes) return std::nullopt;
    const auto row = db().first("SELECT * FROM tbl_click_stone_conf WHERE LEVEL=@AAA", heroLevel);
    if (!row) return std::nullopt;
    return row.getInt(fmt::format("STONE{}", stoneType));
}

std::optional<int> magicCost(int stoneType) {
    const auto row = db().first("SELECT * FROM tbl_stone_expend_conf WHERE STONETYPE=@AAA", stoneType);
    if (!row) return std::nullopt;
    return row.getInt("MAGICCOST");
}

float flaskFill(int magic, int maxMagic) {
    if (maxMagic <= 0) return 0;
    return std::clamp(static_cast<float>(magic) / static_cast<float>(maxMagic), 0.0f, 1.0f);
}

}  // namespace oblin::clickstone
