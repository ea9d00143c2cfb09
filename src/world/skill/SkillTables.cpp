/*
 * Turns rows of the configuration tables into skill records that the caller owns. A lookup by id
 * runs one query and writes just the fields its row supplies, so whatever else the record holds
 * survives. The list lookup repeats this for the entries already in its two maps. For a monster,
 * two comma lists in its own row give the ids, and an id enters the map if the skill table knows
 * it.
 */
#include "world/skill/SkillTables.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/SQLiteManager.h"

namespace oblin::Skills {
namespace {

void readBasics(const sql::Row& row, BasicSkillInfo& skill) {
    skill.skillId = row.getInt("ID");
    skill.name = row.getText("NAME");
    skill.icon = row.getText("ICON_ID");
    // The second icon is named after the first: "fire" gives "fire_2".
    skill.secondIcon = skill.icon + "_2";
    skill.openLevel = row.getInt("OPEN_LEVEL");
    skill.description = row.getText("TIPS");
}

}  // namespace

std::vector<int> splitNumbers(std::string_view commaList) {
    std::vector<int> numbers;
    // Empty pieces are dropped before the conversion, so "3,,5," gives 3 and 5 rather than extra
    // zeros.
    for (const std::string& piece : splitText(commaList, ",", Pieces::DropEmpty)) numbers.push_back(toInt(piece));
    return numbers;
}

void readSkillRow(const sql::Row& row, SkillInfo& skill) {
    readBasics(row, skill);
    skill.coolDown = row.getFloat("CD_TIME");
    skill.sourcePackage = row.getText("SRC_ID");
    skill.animation = row.getText("SKILL_ANM_NAME");
    skill.startLevel = row.getInt("START_LEVEL");
    skill.type = row.getInt("TYPE");
    skill.moraleCost = row.getInt("MORAL_COST");
    skill.attackRect = {row.getFloat("X"), row.getFloat("Y"), row.getFloat("WIDTH"), row.getFloat("HEIGHT")};
    skill.forwardStep = row.getInt("MOVE_FORWARD");
    skill.hitFlyTime = row.getInt("HIT_FLY_TIME");
    skill.hitDownTime = row.getInt("HIT_DOWN_TIME");
    skill.hitFloatLength = row.getInt("HIT_FLOAT_LEN");
    skill.hitBackLength = row.getInt("HIT_BACK_LEN");
    skill.hitBackCorrection = row.getInt("HIT_BACK_CORRECT_LEN");
    skill.hitBackSpeed = row.getInt("HIT_BACK_MOVE_SPEED");
    skill.hitEffect = row.getText("BE_HIT_EFFECT");
    skill.bossWeight = row.getInt("PROTECT_ATTACK");
    skill.weaknesses = splitNumbers(row.getText("SKILL_WEAK"));
}

bool getSkillInfoByID(int skillId, SkillInfo* skill) {
    if (!skill) return false;
    if (const auto row = db().first("SELECT * FROM tbl_skill_conf WHERE ID=@skillID", skillId)) {
        readSkillRow(row, *skill);
        // readSkillRow leaves the list of rectangles alone; this lookup also puts the row's one
        // rectangle there.
        skill->attackRects.push_back(skill->attackRect);
    }
    return true;
}

bool getPassiveSkillInfoByID(int skillId, PassiveSkillInfo* skill) {
    if (!skill) return false;
    if (const auto row = db().first("SELECT * FROM tbl_passive_skill_conf WHERE ID=@skillID", skillId)) {
        readBasics(row, *skill);
    }
    return true;
}

bool getSkillsDetailByList(SkillInfoList* list) {
    if (!list) return false;
    // The map's key is the id that is asked for, so the caller must have set up the keys. The
    // record's own skillId is written when the row is found.
    for (auto& [skillId, skill] : list->active) getSkillInfoByID(skillId, &skill);
    for (auto& [skillId, skill] : list->passive) getPassiveSkillInfoByID(skillId, &skill);
    return true;
}

bool getSkillExtraInfosByRoleID(int roleId, SkillMap* skills) {
    if (!skills) {
        logWarning("getSkillExtraInfosByRoleID: no map for the skills of monster {}", roleId);
        return false;
    }
    const auto monster = db().first("SELECT * FROM tbl_monster_conf WHERE ID=@roleID", roleId);
    for (const char* list : {"pugong", "juegong"}) {
        for (const int skillId : splitNumbers(monster.getText(list))) {
            // An id without a row is left out: for "3,4" with only 3 in the table, just 3 is
            // added.
            if (const auto row = db().first("SELECT ID, FACTOR FROM tbl_skill_conf WHERE ID=@sid", skillId)) {
                // try_emplace keeps an entry that is already there. An id that stands in both
                // lists, or that the caller had put in the map before, keeps its first damage
                // factor.
                skills->try_emplace(skillId, SkillInfoEx{.skillId = skillId, .damageFactor = row.getFloat("FACTOR")});
            }
        }
    }
    return true;
}

}  // namespace oblin::Skills
