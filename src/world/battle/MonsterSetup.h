// Makes a fighter of what the server and the database say about a monster.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace oblin {

class Monster;
struct AIBox;
struct MonsterValues;

// With its attributes and, for a boss, its ring; neither registered nor added. Null when its body does not load.
engine::Ref<Monster> createMonsterFrom(const MonsterValues& values, std::string_view body, int entityId);

// Gives it the skills, the temper and the body area of its row, and the hero as its target. A machine has no use for
// the box.
void initMonsterAI(int roleId, Monster& monster, const AIBox& box);

// Its body package, and the name of the head on its life bar. Both are empty for an unknown monster.
std::string getMonsterResByRoleID(int roleId);
std::string getMonsterHeadByRoleID(int roleId);
// A team fight's monsters are known by their figures alone.
std::string getMonsterHeadByResource(int resourceId);

}  // namespace oblin
