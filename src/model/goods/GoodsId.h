// Everything a player can own is named by one integer; its range tells what
// kind of thing it is.
#pragma once

#include <string_view>

namespace oblin {

namespace currency {
inline constexpr int kCoin = 1;
inline constexpr int kYuanbao = 2;
inline constexpr int kLife = 3;
inline constexpr int kReputation = 4;
inline constexpr int kYueli = 5;
inline constexpr int kRock = 6;
inline constexpr int kExperience = 8;
inline constexpr int kHonour = 9;
}  // namespace currency

enum class GoodsKind { None, Currency, Material, Equipment, Rock, Fate, Talisman, PetCard, Title, Pet, Exchange };

GoodsKind goodsKindOf(int goodsId);

/// The currencies that award texts list as amounts. Honour is not among them.
constexpr bool isAwardCurrency(int goodsId) {
    return goodsId >= currency::kCoin && goodsId <= currency::kExperience;
}

/// The database table that describes the goods; empty for currencies and for
/// ids that have none.
std::string_view goodsTableOf(int goodsId);

}  // namespace oblin
