/*
 * Builds the computer's copy of an arena rival from three sources. The challenge answer gives his
 * values and skills, his hero class the body and the normal attacks, and a role record, such as
 * getRoleResources() reads, the tuning of the AI. arenaRivalOf() joins them, with
 * getEnemySkillFromDB() supplying the factors of the normal attacks.
 */
#include "world/battle/ArenaRival.h"

#include "core/SQLiteManager.h"
#include "world/entity/HeroClass.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SkillTables.h"

namespace oblin {
namespace {

DynamicEntityInfo valuesOf(const DynamicEntityInfo& reply) {
    // Starts from a fresh record, so whatever is not copied below keeps its default instead of the
    // reply's value.
    DynamicEntityInfo values;
    values.kind = kArenaRivalKind;
    values.roleId = reply.roleId;
    values.name = reply.name;
    values.occupation = reply.occupation;
    values.level = reply.level;
    // The copy enters with full life; the reply's current life is not used.
    values.life = values.maxLife = reply.maxLife;
    values.ratings = reply.ratings;
    values.attack = reply.attack;
    values.defence = reply.defence;
    // Clears the six lowest bits and keeps the other two: 0xFF would become 0xC0. The flags start
    // from the record's default, not from the reply. The cast is there because the operators widen
    // to int.
    values.reactionFlags = static_cast<std::uint8_t>(values.reactionFlags & ~kArenaNoReactions);
    return values;
}

}  // namespace

ArenaRoleConfig getRoleResources(int occupation) {
    // If the class has no row, these defaults are what the caller gets.
    ArenaRoleConfig config;
    for (const sql::Row& row : db().query("SELECT * FROM tbl_role_conf WHERE OCCUPATION=@occupation", occupation)) {
        config.id = row.getInt("ID");
        for (const int id : Skills::splitNumbers(row.getText("pugong"))) config.normalAttacks.push_back(id);
        for (const int id : Skills::splitNumbers(row.getText("juegong"))) config.skills.push_back(id);
        config.occupation = row.getInt("OCCUPATION");
        config.readyWait = row.getInt("READYWAIT");
        config.standWait = row.getInt("STANDWAIT");
        config.attackWait = row.getInt("ATTACKWAIT");
        config.attackRate = row.getInt("ATTACKRATE");
        config.waitRate = row.getInt("WAITRATE");
        config.moveRate = row.getInt("MOVERATE");
        config.alarmRadius = row.getInt("ALARMRADIU");
        config.speed = row.getInt("SPEED");
        config.pathTime = row.getInt("PATHTIME");
        config.skillRate = row.getInt("SKILLRATE");
    }
    return config;
}

void getEnemySkillFromDB(SkillInfoEx& entry, int skillId) {
    const auto row = db().first("SELECT FACTOR FROM tbl_skill_conf WHERE ID=@id", skillId);
    if (!row) return;
    entry.skillId = skillId;
    entry.damageFactor = row.getFloat("FACTOR");
}

std::optional<ArenaRival> arenaRivalOf(const ArenaEnemyRetInfo& answer, const ArenaRoleConfig& role) {
    const HeroClass* heroClass = heroClassOf(answer.entity.occupation);
    if (!heroClass) return std::nullopt;

    ArenaRival rival{.body = heroClass->body, .values = valuesOf(answer.entity)};
    for (const ArenaOfflineSkillInfo& skill : answer.skills) {
        rival.skills.try_emplace(skill.id, SkillInfoEx{.skillId = skill.id,
                                                       .opened = true,
                                                       .damageFactor = static_cast<float>(skill.factor),
                                                       .extraDamage = skill.extraHurt});
    }
    for (const int id : heroClass->normalAttacks) {
        // The id is set beforehand, so an attack without a table row still gets an entry, with the
        // default factor.
        SkillInfoEx entry{.skillId = id, .opened = true};
        getEnemySkillFromDB(entry, id);
        // An attack that the answer lists too keeps the answer's factor and extra damage.
        rival.skills.try_emplace(id, entry);
    }

    str_ai_property& ai = rival.ai;
    // Skills beyond the last slot stay in the rival's map, but the AI does not choose them. The
    // answer's order matters, as chooseSkill() tries the slots from the front; slots left over
    // keep id 0, which it skips.
    for (std::size_t slot = 0; slot < ai.skills.size() && slot < answer.skills.size(); ++slot) {
        const int id = answer.skills[slot].id;
        const SkillInfo* row = skills().getDBSkillInfo(id);
        // A skill without a row has no cool-down, so it is ready at every choice.
        ai.skills[slot] = {id, row ? static_cast<int>(row->coolDown) : 0};
    }
    // Relies on the class having at least one normal attack; this is what the AI falls back on
    // when no slot is chosen.
    ai.normalSkill = heroClass->normalAttacks.front();
    ai.skillChance = role.skillRate;
    ai.pathTime = role.pathTime;
    ai.alarmRadius = role.alarmRadius;
    ai.attackChance = role.attackRate;
    ai.attackWait = role.attackWait;
    ai.waitChance = role.waitRate;
    ai.readyWait = role.standWait;
    ai.moveChance = role.moveRate;
    ai.speed = static_cast<float>(role.speed);
    return rival;
}

}  // namespace oblin
