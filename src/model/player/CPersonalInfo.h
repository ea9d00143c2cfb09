// The logged-in player. Another player's data, when asked for, comes in a record of the same kind.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "model/entity/DynamicEntityInfo.h"
#include "model/entity/NPCStruct.h"
#include "model/player/CRoleInfo.h"
#include "model/shop/CGoodsInfo.h"
#include "model/skill/SkillInfoEx.h"

namespace oblin {

// Statuses in the function map.
inline constexpr int kFunctionOpen = 1;
inline constexpr int kFunctionWaiting = 2;

// What the player has of one function.
struct CFunctionInfo {
    int status = 0;
    std::string text;

    bool operator==(const CFunctionInfo&) const = default;
};

struct CPersonalInfo : Singleton<CPersonalInfo> {
    // Who the player is.
    int sid = 1;
    int uid = -1;
    std::string roleName;  ///< Only what the role screen is about to create; the player's name is the main hero's.
    bool sex = true;
    std::string suggestedBoyName;
    std::string suggestedGirlName;
    int campId = 0;
    int vipLevel = 0;
    int titleId = 0;
    std::vector<int> ownedTitles;

    // What the player has.
    int yueli = 0;
    int coin = 0;
    int yuanbao = 0;
    int reputation = 0;
    int reputationLevel = 0;
    int stone = 0;
    int wuhun = 0;
    int stamina = 0;
    int maxStamina = 0;
    int staminaPurchasesToday = 0;
    int offlineSeconds = -1;
    int offlineExperience = -1;
    int fightPower = 0;
    int previousFightPower = 0;
    int petRoleId = 0;
    int warPet = 0;  ///< The pet that follows in town; 0 for none.
    int fightingWarPet = 0;
    std::map<int, CFunctionInfo> functions;  ///< By function id.
    std::vector<CRoleInfo> heroes;
    SkillMap skills;

    // Where the player is.
    int currentMapId = 0;   ///< Also the target of a map switch: set it first.
    int previousMapId = 0;  ///< Where to return after a fight.
    int currentInstanceId = -1;
    Vec2 mapPosition;  ///< Where the hero is placed when the city is built.
    Vec2 moveTarget;   ///< Reported to the server, together with the next two.
    int moveState = 0;
    int moveFlag = 0;
    bool walking = false;  ///< The hero walks to a target by itself.
    int towerChallengeType = 1;
    int towerPalace = 1;
    int towerFloor = 1;

    // What screens share.
    int selectedTaskId = 0;
    NPCStruct currentNpc;
    CGoodsInfo tradedGoods;
    int reinforceCoolDown = 0;
    bool reinforceLocked = false;
    int newEquipmentGrid = -1;

    /// Null before login.
    CRoleInfo* mainHero() { return heroes.empty() ? nullptr : &heroes.front(); }
    const CRoleInfo* mainHero() const { return heroes.empty() ? nullptr : &heroes.front(); }
    bool isFunctionOpen(int functionId) const;

    /// The main hero as a fighter; a cleared record when there is none.
    DynamicEntityInfo getDynamicEntityInfo() const;
    /// The same for fights between players, where the server decides the life.
    DynamicEntityInfo getDynamicEntityInfoEx() const;
    // Both write into the main hero, and are false when there is none.
    bool updateRoleFightInfo(const DynamicEntityInfo& info);
    bool updateRoleAttributeInfo(const DynamicEntityInfo& info);

    /// Forgets maps, task and move.
    void refresh();

    std::string getDesignation() const;
    std::string getCamp() const;

    /// Works out the values and costs of a piece at its reinforce level.
    static void getEquipInfoFromDB(CEquipInfo& equip);
    /// The same for everything the main hero wears.
    void getEquipInfoFromDB();
};

inline CPersonalInfo& player() {
    return *CPersonalInfo::getInstance();
}

/// The display name of a guild role.
std::string getFactionRoleName(int role);

}  // namespace oblin
