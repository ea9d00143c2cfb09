// The monsters and the other players that the server describes before a fight.
#pragma once

#include <string_view>
#include <vector>

#include "net/commands/Readers.h"

namespace oblin {

struct MonsterValues;

/// Everything but the name, which solo fights take from the database. A key of another BSON type is skipped.
void readMonsterValues(const Fields& fields, MonsterValues& monster);

/// Replaces the waves of `CurInstInfo` with the monsters of the array at `path`, and forgets its awards.
void getMonsterList(const Fields& reply, std::string_view path);

/// Another player's hero, live or stored, without its title.
DynamicEntityInfo readRival(const Fields& fields, Reading reading);

/// The "ID" of each element of the array "SK".
std::vector<int> readSkillIds(const Fields& fields);

}  // namespace oblin
