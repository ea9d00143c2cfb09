// What is known about a material, a gem rock, a piece of equipment or a spirit.
#pragma once

#include "base/Saturate.h"
#include "model/goods/Awards.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace oblin {

/// A material, pet card or exchange item.
struct CMaterialInfo {
    int goodsId = 0;
    std::string name;
    std::string pictureId;
    std::string description;
    int level = 0;
    int quality = 0;
    int sellPrice = 0;
    int instanceId = 0;  ///< The instance in which it drops.
    int count = 0;       ///< The number given or needed.
    int countHeld = 0;
    AwardMap awards;  ///< What an exchange item yields.
    int petId = 0;    ///< What a pet card hatches, and how many cards that takes.
    int petCount = 0;
};

struct CRockInfo {
    int type = -1;
    int grade = 0;
    int count = 0;
    int goodsId = 0;
    std::string name;
    std::string pictureId;
    int price = 0;
    int sellPrice = 0;
    std::string effectDescription;
    std::string description;
    int quality = -1;
};

/// A rock in a bag grid or in a hole of a piece of equipment.
struct CRockGridInfo {
    int index = -1;
    CRockInfo rock;
};

enum class enumUpgradeType { Reinforce = 0, Rebuild = 1, Upgrade = 2 };

/// One way of turning a piece of equipment into another.
struct CEquipTransferInfo {
    int targetGoodsId = 0;
    int levelDecrease = 0;
    int keepLevelPrice = 0;
    std::vector<CMaterialInfo> materials;
    enumUpgradeType type = enumUpgradeType::Rebuild;
};

/// A value that has `base` at level 1 and gains `growth` with each further level.
constexpr int valueAtLevel(int base, int growth, int level) {
    // A level from the server can be anything, so the sum is reckoned wide and held at the limits.
    return saturated(base + growth * (std::int64_t{level} - 1));
}

/// One value of a piece of equipment, which grows with reinforcement.
struct EquipAttribute {
    int base = 0;
    int growth = 0;
    int current = 0;
};

struct CEquipInfo {
    std::string name;
    std::string pictureId;
    std::string description;
    int goodsId = 0;
    int instanceId = -1;  ///< The server's id of this very piece.
    int job = 0;          ///< The occupation that may wear it.
    int position = 0;
    int level = 0;  ///< The reinforce level.
    int requiredLevel = 0;
    EquipAttribute normalAttack;
    EquipAttribute stuntAttack;
    EquipAttribute normalDefence;
    EquipAttribute stuntDefence;
    EquipAttribute magicAttack;
    EquipAttribute magicDefence;
    EquipAttribute life;
    int quality = 0;
    int coolTime = 0;
    int price = 0;                       ///< The base price plus what reinforcement has cost.
    std::map<int, CRockGridInfo> rocks;  ///< By the rock's goods id; the hole is the entry's index.
    int reinforceCost = 0;               ///< The next reinforcement in coins,
    int discountCost = 0;                ///< the same with the discount,
    int discountYuanbao = 0;             ///< and the price of that discount.
    int totalReinforceCost = 0;
    std::vector<CEquipTransferInfo> transferRules;
};

/// An equipment attribute with the columns that hold its base value and its
/// growth.
struct EquipAttributeColumns {
    EquipAttribute CEquipInfo::*attribute;
    std::string_view base;
    std::string_view growth;
};

inline constexpr auto kEquipAttributes = std::to_array<EquipAttributeColumns>({
    {&CEquipInfo::normalAttack, "NORMAL_A", "NORMAL_A_UP"},
    {&CEquipInfo::normalDefence, "NORMAL_D", "NORMAL_D_UP"},
    {&CEquipInfo::stuntAttack, "STUNT_A", "STUNT_A_UP"},
    {&CEquipInfo::stuntDefence, "STUNT_D", "STUNT_D_UP"},
    {&CEquipInfo::magicAttack, "MAGIC_A", "MAGIC_A_UP"},
    {&CEquipInfo::magicDefence, "MAGIC_D", "MAGIC_D_UP"},
    {&CEquipInfo::life, "LIFE", "LIFE_UP"},
});

/// A spirit.
struct CFateInfo {
    int goodsId = 0;
    int grid = 0;  ///< The bag grid or hero slot it occupies.
    int grade = 0;
    int experience = 0;
    bool locked = false;
    std::string pictureId;
    std::string name;
    std::string description;
    int quality = 0;
    bool inSlot = false;  ///< Worn by a hero.
    bool shown = false;   ///< Already drawn in the hunting house.
};

}  // namespace oblin
