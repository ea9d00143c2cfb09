// A monster of a wave, as the server describes it before a fight.
#pragma once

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

    double antiOutbreak = 0;
    double outbreak = 0;
    double tough = 0;
    double hit = 0;
    double dodge = 0;
    double resist = 0;
    double pierce = 0;
    double bisha = 0;
    double addHurt = 0;
    double decHurt = 0;

    int normalAttack = 0;
    int normalDefence = 0;
    int stuntAttack = 0;
    int stuntDefence = 0;
    int magicAttack = 0;
    int magicDefence = 0;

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
