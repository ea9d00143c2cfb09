// Giving and taking what a hero owns, experience included.
#pragma once

#include <map>

#include "sandbox/Hero.h"
#include "sandbox/Json.h"

namespace sandbox {

class World;

enum GoodsId { kCoin = 1, kYuanbao = 2, kReputation = 4, kYueli = 5, kExperience = 8, kHonour = 9 };

/// Goods id -> count.
using Goods = std::map<int, int>;

/// The cells {"ID":..,"NUM":..} of a column; of an award text, those that are certain.
Goods goodsOf(const Json& column);
/// As the wire lists them: [{"id", "count"}].
Json goodsList(const Goods& goods);

void grant(World& world, Hero& hero, const Goods& goods);
/// Takes all of `price`, or nothing, and counts the yuanbao spent. Returns the id of a good that is short, or 0.
int charge(Hero& hero, const Goods& price);

}  // namespace sandbox
