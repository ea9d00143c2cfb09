// The click stone's figures that come from the tables: what a strike costs and yields, and what magic costs to buy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oblin::clickstone {

inline constexpr int kTopStonePrice = 100;

// "TIME" of the VIP level; 0 without a row.
int purchasesADay(int vipLevel);
// Of the purchase about to be made; 1 when there are none a day or its row is missing.
int nextPurchasePrice(int vipLevel, int purchasesLeft);
// The refresh price ("FRESH") or the top stone's ("FULL"), as the text table holds it; empty without a row.
std::string priceText(std::string_view kind);
// The leading number of a price text; 0 for one without.
int priceOf(std::string_view kind);
// None without a row.
std::optional<int> coinsOfStrike(int heroLevel, int stoneType);
std::optional<int> magicCost(int stoneType);
// How full the flask is, from 0 to 1; empty without a maximum.
float flaskFill(int magic, int maxMagic);

}  // namespace oblin::clickstone
