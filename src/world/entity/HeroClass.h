// What differs between the three classes of heroes.
#pragma once

#include <array>
#include <string_view>

#include "world/entity/EntityTypes.h"

namespace oblin {

struct HeroClass {
    PlayerEntityType type;
    std::string_view body;             // its package
    int roleRow;                       // in "tbl_role_conf"
    std::array<int, 3> normalAttacks;  // the first is also the one the computer plays a hero with
    // In the arena: the player's portrait and a rival's head; and the portrait of a tower's final settlement.
    std::string_view arenaPortrait;
    std::string_view arenaHead;
    std::string_view finalPortrait;
};

inline constexpr HeroClass kHeroClasses[] = {
    {PlayerEntityType::Warrior, "10", 100, {100010, 100020, 100030}, "901504", "901507", "10501042"},
    {PlayerEntityType::Mage, "20", 111, {120001, 120002, 120003}, "901506", "901509", "10501034"},
    {PlayerEntityType::Ranger, "30", 120, {130001, 130002, 130003}, "901505", "901508", "10501043"},
};

// Both give null for what is no class, and no normal attack.
constexpr const HeroClass* heroClassOf(PlayerEntityType type) {
    for (const HeroClass& heroClass : kHeroClasses) {
        if (heroClass.type == type) return &heroClass;
    }
    return nullptr;
}
constexpr const HeroClass* heroClassOf(int occupation) {
    return heroClassOf(PlayerEntityType{occupation});
}
constexpr const HeroClass* heroClassOfNormalAttack(int skillId) {
    for (const HeroClass& heroClass : kHeroClasses) {
        if (std::ranges::count(heroClass.normalAttacks, skillId) > 0) return &heroClass;
    }
    return nullptr;
}

}  // namespace oblin
