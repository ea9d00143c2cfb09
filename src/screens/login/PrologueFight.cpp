/*
 * Prepares the prologue's fight from local data, in two independent steps. One gives the player's
 * hero the skills his class lacks, copied from a skill he has equipped. The other replaces the
 * contents of the current instance with monsters read from the database.
 */
#include "screens/login/PrologueFight.h"

#include <array>

#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"

namespace oblin::PrologueFight {
namespace {

constexpr std::array kFirstSkillOfClass{210001, 220001, 230001};
constexpr int kSkillsOfClass = 4;
constexpr int kMonstersAtATime = 5;

// With several skills equipped, the last in the map's order wins; with none the result is null.
const SkillInfoEx* lastEquipped(const SkillMap& skills) {
    const SkillInfoEx* last = nullptr;
    for (const auto& [id, skill] : skills) {
        if (skill.slot != kNoSkillSlot) last = &skill;
    }
    return last;
}

void readValues(const sql::Row& row, CMonsterSingle& monster) {
    monster.name = row.getText("NAME");
    monster.resourceName = row.getText("RID");
    monster.type = row.getInt("iType");
    monster.level = row.getInt("iLevel");
    monster.life = row.getInt("LIFE");
    monster.speed = row.getInt("SPEED");
    monster.attack = {row.getInt("NORMAL_A"), row.getInt("STUNT_A"), row.getInt("MAGIC_A")};
    monster.defence = {row.getInt("NORMAL_D"), row.getInt("STUNT_D"), row.getInt("MAGIC_D")};
    monster.ratings = {.crit = row.getDouble("OUTBREAK"),
                       .antiCrit = row.getDouble("ANTI_OB"),
                       .hit = row.getDouble("HIT"),
                       .dodge = row.getDouble("DODGE"),
                       .critDamage = row.getDouble("BISHA"),
                       .toughness = row.getDouble("TOUGH"),
                       .pierce = row.getDouble("PIERCE"),
                       .resist = row.getDouble("RESIST"),
                       .hurtAdd = row.getDouble("ADD_HURT"),
                       .hurtReduce = row.getDouble("DEC_HURT")};
    monster.fly = row.getInt("FLY");
    monster.isHit = row.getInt("ISHIT");
    monster.stiffness = row.getInt("JIANGZHI");
    monster.floating = row.getInt("TIAOKONG");
    monster.knockBack = row.getInt("JITUI");

    // A monster may lack either skill, and empty text means that it does. The factors are looked
    // up now, so they are stored with the monster under the skill's id.
    for (const std::string& skill : {row.getText("pugong"), row.getText("juegong")}) {
        if (skill.empty()) continue;
        const int id = toInt(skill);
        monster.skillFactors[id] = db().first("select FACTOR from tbl_skill_conf where ID=@id", id).getFloat(0);
    }
}

}  // namespace

void lendClassSkills(CPersonalInfo& me) {
    const SkillInfoEx* own = lastEquipped(me.skills);
    // Without an equipped skill there is nothing to copy, and without a main hero no class, so the
    // skills stay untouched.
    if (!own || !me.mainHero()) return;
    const auto occupation = static_cast<std::size_t>(me.mainHero()->occupation);
    // The cast to an unsigned type turns a negative class into a huge number, so this one test
    // catches both ends.
    if (occupation >= kFirstSkillOfClass.size()) return;

    // A copy, so the new skills take over all values of the equipped one except id and slot, which
    // the loop sets.
    SkillInfoEx lent = *own;
    lent.slot = 0;
    for (int index = 0; index < kSkillsOfClass; ++index) {
        lent.skillId = kFirstSkillOfClass[occupation] + index;
        // The hero's own skill is passed over without using up a slot. For class 1 with skill
        // 220001, the ids 220002, 220003 and 220004 get slots 1, 2 and 3.
        if (lent.skillId == own->skillId) continue;
        ++lent.slot;
        // try_emplace leaves a skill that the hero already has as it is, though its slot number is
        // still counted.
        me.skills.try_emplace(lent.skillId, lent);
    }
}

void loadMonsters(CurInstInfo& instance) {
    // Without this, loading twice would add the monsters to those of the earlier load.
    instance.clear();
    instance.timeLimit = 0;
    instance.monsterCount = kMonstersAtATime;
    for (const sql::Row& spawn : db().query("select * from tbl_new_packaging_monster_conf")) {
        CMonsterSingle monster;
        monster.waveIndex = spawn.getInt("iIndex");
        monster.id = spawn.getInt("ID");
        monster.x = spawn.getInt("X");
        monster.y = spawn.getInt("Y");
        // A spawn without an info row is still added, with just its wave, id and position set.
        if (const auto row = db().first("select * from tbl_new_packaging_monster_info_conf where ID=@id", monster.id)) {
            readValues(row, monster);
        }
        instance.add(monster.waveIndex, monster);
    }
}

}  // namespace oblin::PrologueFight
