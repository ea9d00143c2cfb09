// How the computer plays a hero of one class: a row of "tbl_role_conf".
#pragma once

#include <vector>

namespace oblin {

struct ArenaRoleConfig {
    int id = 0;
    std::vector<int> normalAttacks;
    std::vector<int> skills;
    int occupation = 0;
    int readyWait = 0;
    int standWait = 0;
    int attackWait = 0;
    int attackRate = 0;
    int waitRate = 0;
    int moveRate = 0;
    int alarmRadius = 0;
    int speed = 0;
    int pathTime = 0;
    int skillRate = 0;
};

}  // namespace oblin
