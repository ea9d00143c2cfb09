// The click stone's figures that come from the tables: what a strike costs and yields, and what magic costs to buy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oblin::clickstone {

inline constexpr int kTopStonePrice = 100;
// The kinds of ReturnRefurbishByCost.
inline constexpr int kRefreshKind = 1;
inline constexpr int kTopStoneKind = 2;

// "TIME" of the VIP level: the purchases of magic a day; 0 without a row.
int ReturnMaxCount(int vipLevel);
// Of the purchase about to be made; 1 when there are none a day or its row is missing.
int ReturnCostByCount(int vipLevel, int purchasesLeft);
// The refresh price ("FRESH", kind 1) or, for any other kind, the top stone's ("FULL"), as the text table holds it;
// empty without a row.
std::string ReturnRefurbishByCost(int kind);
// The leading number of that price text; 0 for one without.
int priceOf(int kind);
// None without a row.
std::optional<int> coinsOfStrike(int heroLevel, int stoneType);
std::optional<int> magicCost(int stoneType);
// How full the flask is, from 0 to 1; empty without a maximum.
float flaskFill(int magic, int maxMagic);

}  // namespace oblin::clickstone
