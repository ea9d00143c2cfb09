/*
 * Converts goods between configuration text, the id-to-count map and the hero's own fields, and
 * adds them to a hero or takes them away. Granting sends each id to the rock bag, the bag or a
 * plain counter, and then turns experience into levels. Charging works on a copy of the hero that
 * replaces him only if the whole price was met.
 */
#include "sandbox/features/Goods.h"

#include <algorithm>

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Bag.h"
#include "sandbox/features/Rocks.h"
#include "sandbox/game/World.h"

namespace sandbox {
namespace {

int& holding(Hero& hero, int id) {
    switch (id) {
        case kCoin: return hero.coin;
        case kYuanbao: return hero.yuanbao;
        case kReputation: return hero.reputation;
        case kYueli: return hero.yueli;
        case kExperience: return hero.experience;
        case kHonour: return hero.honour;
        // operator[] creates a zero entry for an unknown id, which charge sweeps out again.
        default: return hero.goods[id];
    }
}

void collectCells(const Json& node, Goods& goods) {
    if (node.contains("ID")) {
        // Repeated ids add up. A cell is a leaf: nothing inside it is searched.
        goods[node.at("ID")] += node.at("NUM").get<int>();
    } else if (node.is_array() || (node.is_object() && node.value("type", 0) == 0)) {
        for (const Json& child : node) collectCells(child, goods);
    }
}

/// At the highest level, experience stops at a full bar.
void levelUp(World& world, Hero& hero) {
    // Read anew at each call, since the need changes with the level. With needs of 100 and 250,
    // 400 experience gives two levels and leaves 50.
    const auto needed = [&] { return growthAt(world, hero.level).at("NEXT_EXPER").get<int>(); };
    for (; hero.level < highestLevel(world) && hero.experience >= needed(); ++hero.level) hero.experience -= needed();
    if (hero.level >= highestLevel(world)) hero.experience = std::min(hero.experience, needed());
}

}  // namespace

Goods goodsOf(const Json& column) {
    Goods goods;
    collectCells(Json::parse(column.get<std::string>()), goods);
    return goods;
}

Json goodsList(const Goods& goods) {
    Json list = Json::array();
    for (const auto& [id, count] : goods) list.push_back({{"id", id}, {"count", count}});
    return list;
}

void grant(World& world, Hero& hero, const Goods& goods) {
    for (const auto& [id, count] : goods) {
        if (isRock(id)) {
            addRocks(world, hero, id, count);
        } else {
            liesInBag(id) ? putIntoBag(hero, id, count) : void(holding(hero, id) += count);
        }
    }
    levelUp(world, hero);
}

int charge(Hero& hero, const Goods& price) {
    Hero after = hero;
    for (const auto& [id, count] : price) {
        // Returning here drops the copy, so earlier deductions never reach the hero.
        if (liesInBag(id) ? !takeFromBag(after, id, count) : (holding(after, id) -= count) < 0) return id;
    }
    std::erase_if(after.goods, [](const auto& entry) { return entry.second == 0; });
    // The events reward spending.
    if (const auto yuanbao = price.find(kYuanbao); yuanbao != price.end()) {
        after.rewards.spent += yuanbao->second;
        after.rewards.spentToday += yuanbao->second;
    }
    hero = std::move(after);
    return 0;
}

}  // namespace sandbox
