/*
 * Flattens a player's main hero into the values of the attribute screen, for the logged-in player
 * or another one.
 */
#include "model/player/PlayerAttributeInfo.h"

#include "model/goods/GoodsNames.h"
#include "model/player/CPersonalInfo.h"

namespace oblin {

PlayerAttributeInfo PlayerAttributeInfo::of(const CPersonalInfo& person) {
    PlayerAttributeInfo info{.uid = person.uid, .isMe = person.uid == player().uid};
    const CRoleInfo* hero = person.mainHero();
    // Without a hero only uid and isMe are filled; portrait, equipment and texts stay empty and
    // both experience figures stay 0.
    if (!hero) {
        info.entity.clear();
        return info;
    }
    info.portrait = common_utils::getPersonRes(hero->occupation);
    for (const auto& [slot, equip] : hero->equipment) info.equipment[slot] = PersonEquiplItem::fromEquip(equip);
    // Filled by position, so the order must follow the fields of SimpleInfo: all six are strings,
    // and a swapped pair would still compile.
    info.simple = {common_utils::getOccuNameByID(hero->occupation),
                   std::to_string(hero->force),
                   std::to_string(hero->level),
                   std::to_string(hero->stunt),
                   person.getCamp(),
                   std::to_string(hero->magic)};
    info.entity = person.getDynamicEntityInfo();
    info.exp = hero->experience;
    info.nextExp = hero->nextLevelExperience;
    info.designation = person.getDesignation();
    return info;
}

PlayerAttributeInfo PlayerAttributeInfo::getMyAttributeInfo() {
    return of(player());
}

}  // namespace oblin
