// A monster of a wave, as the server describes it before a fight.
#pragma once

#include "model/entity/CombatStats.h"
#include "model/goods/Awards.h"

#include <map>
#include <string>
#include <vector>

namespace oblin {

/// What the monsters of solo and team fights have in common.
struct MonsterValues {
    int id = 0;
    std::string name;
    int x = -1;
    int y = -1;
    int level = 0;
    int life = 0;
    std::map<int, float> skillFactors;  ///< By skill id.
    Ratings<double> ratings;
    DamageValues attack;
    DamageValues defence;
    int waveIndex = 0;
    std::vector<CAwardInfo> awards;
    int speed = 0;

    // How it may react to a hit, in the order of an entity's reaction flags; 0 means "never".
    int fly = 0;
    int isHit = 0;
    int stiffness = 0;
    int floating = 0;
    int knockBack = 0;
    int stagger = 0;

    int type = 0;
};

struct CMonsterSingle : MonsterValues {
    std::string resourceName;
    int knockDownThreshold = 0;  ///< The weight of hits that throws a boss.
};

}  // namespace oblin
