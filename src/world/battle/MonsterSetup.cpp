/*
 * Builds a fighter in two steps. createMonsterFrom turns the values into a body with attributes
 * and marks. initMonsterAI then reads the monster's row in tbl_monster_conf, fills one AI record
 * from it and hands that over in a single initAI call. The second step asks the finished monster
 * for its id, place and kind, so it has to come after the first. The remaining functions look up
 * single columns of the same table.
 */
#include "world/battle/MonsterSetup.h"

#include <algorithm>

#include "core/SQLiteManager.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "model/instance/CMonsterSingle.h"
#include "model/skill/SkillInfo.h"
#include "world/ai/AIProperty.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SkillTables.h"

namespace oblin {
namespace {

// A type outside 1 to 3 becomes None, so it is treated as neither boss nor machine here.
AttributeKind kindOf(int type) {
    switch (type) {
        case 1: return AttributeKind::Monster;
        case 2: return AttributeKind::Boss;
        case 3: return AttributeKind::Machine;
        default: return AttributeKind::None;
    }
}

// One bit for each reaction, the first in the list being the lowest. With fly and floating at 1
// and the rest at 0 the result is 1 + 8 = 9. The shift happens for refused reactions too, so the
// order of the list fixes the meaning of the bits.
std::uint8_t reactionFlagsOf(const MonsterValues& values) {
    unsigned flags = 0;
    unsigned bit = 1;
    for (const int allowed :
         {values.fly, values.isHit, values.stiffness, values.floating, values.knockBack, values.stagger}) {
        if (allowed == 1) flags |= bit;
        bit <<= 1;
    }
    return static_cast<std::uint8_t>(flags);
}

DynamicEntityInfo attributesOf(const MonsterValues& values) {
    DynamicEntityInfo info;
    info.kind = kindOf(values.type);
    info.roleId = values.id;
    info.name = values.name;
    info.level = values.level;
    info.maxLife = info.life = values.life;
    info.ratings = values.ratings.as<float>();
    info.attack = values.attack;
    info.defence = values.defence;
    info.reactionFlags = reactionFlagsOf(values);
    return info;
}

// Ids below 1 are dropped before the list is cut, so they take up no place: 0, 5, 7 with room for
// one gives 5.
std::vector<int> skillIdsOf(const sql::Row& row, const char* column, std::size_t most) {
    std::vector<int> ids = Skills::splitNumbers(row.getText(column));
    std::erase_if(ids, [](int id) { return id < 1; });
    ids.resize(std::min(ids.size(), most));
    return ids;
}

// The cut to ai.skills.size() keeps slot inside the array. A skill without a database entry still
// takes its slot, with a cool-down of 0. The normal skill is kept apart from these slots.
void readSkills(const sql::Row& row, Monster& monster, str_ai_property& ai) {
    for (auto slot = ai.skills.begin(); const int id : skillIdsOf(row, "juegong", ai.skills.size())) {
        const SkillInfo* skill = skills().getDBSkillInfo(id);
        *slot++ = {id, skill ? static_cast<int>(skill->coolDown) : 0};
        skills().createSkillWithID(&monster, id);
    }
    for (const int id : skillIdsOf(row, "pugong", 1)) {
        ai.normalSkill = id;
        skills().createSkillWithID(&monster, id);
    }
}

void readTemper(const sql::Row& row, str_ai_property& ai) {
    ai.alarmRadius = row.getInt("ALARMRADIU");
    ai.attackChance = row.getInt("ATTACKRATE");
    ai.waitChance = row.getInt("WAITRATE");
    ai.moveChance = row.getInt("MOVERATE");
    ai.skillChance = row.getInt("SKILLRATE");
    ai.readyWait = row.getInt("READYWAIT");
    ai.attackWait = row.getInt("ATTACKWAIT");
    ai.pathTime = row.getInt("PATHTIME");
    ai.speed = row.getFloat("SPEED");
}

// The HUD shows it at the first blow, which is no time to read a file.
void preloadHead(int roleId) {
    const std::string file = kFightIconFolder + getMonsterHeadByRoleID(roleId) + ".png";
    if (engine::files().exists(file)) engine::textures().load(file);
}

}  // namespace

engine::Ref<Monster> createMonsterFrom(const MonsterValues& values, std::string_view body, int entityId) {
    const auto monster = Monster::createMonster(kFigureFolder, body, entityId, {values.x, values.y});
    if (!monster) return nullptr;
    monster->setRoleID(values.id);
    // createMonster is told nothing of the type, so the attributes must be in place before
    // isMachine and isBoss are asked below.
    monster->setEntityInfo(attributesOf(values));
    // One missing coordinate is enough: (300, 0) counts as random.
    monster->setRandomBorn(values.x <= 0 || values.y <= 0);
    monster->setFacesHeroOnAttack(!monster->isMachine());
    if (monster->isBoss()) monster->createFootNimbus(FootNimbus::Boss);
    preloadHead(values.id);
    return monster;
}

void initMonsterAI(int roleId, Monster& monster, const AIBox& box) {
    str_ai_property ai;
    ai.ownerId = monster.getID();
    ai.position = {static_cast<int>(monster.x()), static_cast<int>(monster.y())};
    // Without a hero the first target keeps its default, so he should exist before the monsters
    // get their AI.
    if (const Player* hero = entities().getMe()) ai.targets.front() = hero->getID();
    if (!monster.isMachine()) ai.box = box;

    if (const auto row = db().first("SELECT * FROM tbl_monster_conf WHERE ID=@roleID", roleId)) {
        readSkills(row, monster, ai);
        readTemper(row, ai);
        monster.setMoveSpeed(ai.speed);
        monster.setEntityRect(engine::parseRect(row.getText("ENTITY_RECT")));
    }
    // Runs without a row as well; the AI then has only its id, place, target and box.
    monster.initAI(ai);
}

std::string getMonsterResByRoleID(int roleId) {
    return db().first("SELECT RID FROM tbl_monster_conf WHERE ID=@roleID", roleId).getText(0);
}

std::string getMonsterHeadByRoleID(int roleId) {
    return db().first("SELECT FIGHT_HEAD_ICON FROM tbl_monster_conf WHERE ID=@id", roleId).getText(0);
}

// RID is handled as text, as in getMonsterResByRoleID, so the number is turned into text before it
// is compared.
std::string getMonsterHeadByResource(int resourceId) {
    return db()
        .first("SELECT FIGHT_HEAD_ICON FROM tbl_monster_conf WHERE RID=@rid", std::to_string(resourceId))
        .getText(0);
}

}  // namespace oblin
