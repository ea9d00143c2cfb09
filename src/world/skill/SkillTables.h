// Reads skills from the database, for the skill panel and for the monsters of a fight.
#pragma once

#include <string_view>
#include <vector>

#include "model/skill/SkillInfo.h"

namespace oblin {

namespace sql {
class Row;
}

namespace Skills {

// The numbers of a list such as "pugong", "juegong" or "SKILL_WEAK".
std::vector<int> splitNumbers(std::string_view commaList);
// Fills in what a row of "tbl_skill_conf" says, and leaves what the server says.
void readSkillRow(const sql::Row& row, SkillInfo& skill);

// A missing row leaves the record as it is. False only for a null record.
bool getSkillInfoByID(int skillId, SkillInfo* skill);
bool getPassiveSkillInfoByID(int skillId, PassiveSkillInfo* skill);
bool getSkillsDetailByList(SkillInfoList* list);
// Adds the skills of that row of "tbl_monster_conf".
bool getSkillExtraInfosByRoleID(int roleId, SkillMap* skills);

}  // namespace Skills
}  // namespace oblin
