// One hero of a player.
#pragma once

#include <map>
#include <string>

#include "model/entity/CombatStats.h"
#include "model/goods/GoodsRecords.h"

namespace oblin {

struct CRoleInfo {
    int id = 0;
    std::string name;
    bool sex = true;
    int level = 0;
    int experience = 0;
    int occupation = -1;
    int morale = 0;
    int nextLevelExperience = 0;
    int force = 0;
    int stunt = 0;
    int magic = 0;
    int life = 0;
    int currentLife = 0;
    int lifeIncrease = 0;
    DamageValues attack;
    DamageValues defence;
    Ratings<double> ratings;
    RatingValues ratingValues;
    int fateValue = 0;
    int forcePower = 0;
    int fightLife = 0;  ///< The life the server grants for the coming fight; negative when it leaves that to the hero.
    int reviveCount = 0;
    int knockDownThreshold = 0;
    std::map<int, CEquipInfo> equipment;  ///< By slot position.
};

}  // namespace oblin
