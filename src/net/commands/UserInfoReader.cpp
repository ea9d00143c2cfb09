/*
 * Fills a CPersonalInfo from the player's part of a reply: plain numbers first, then functions,
 * heroes and skills, each built by a small reader of its own. readUserInfo writes over what the
 * person held, while readStanding is a separate call that the caller adds when the reply has those
 * two values.
 */
#include "net/commands/UserInfoReader.h"

#include "base/Log.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

CRoleInfo readHero(const Fields& fields) {
    CRoleInfo hero;
    fields.take("ID", hero.id);
    fields.take("NAME", hero.name);
    // Any number but 0 counts as true, so 1 and 2 give the same result.
    hero.sex = fields.strictInt("SEX", hero.sex) != 0;
    fields.take("LEVEL", hero.level);
    fields.take("OCCU", hero.occupation);
    fields.take("MORALE", hero.morale);
    fields.take("LIFE_UP", hero.lifeIncrease);
    fields.take("FATE_VALUE", hero.fateValue);
    fields.take("PA", hero.knockDownThreshold);
    readHeroAttributes(fields, Reading::Strict, hero);
    hero.equipment = getEquipmentInfo(fields);
    return hero;
}

SkillInfoEx readSkill(const Fields& fields) {
    SkillInfoEx skill;
    fields.take("ID", skill.skillId);
    fields.take("POS", skill.slot);
    // Only exactly 1 opens a skill; 0 and 2 both leave it closed.
    skill.opened = fields.strictInt("OPEN") == 1;
    fields.take("FAT", skill.damageFactor);
    fields.take("EH", skill.extraDamage);
    return withoutNegativeDamage(skill);
}

}  // namespace

// The two values are judged separately: a factor of -5 with extra damage of 10 becomes 0 and 10.
SkillInfoEx withoutNegativeDamage(SkillInfoEx skill) {
    if (!check(skill.damageFactor >= 0, "a skill's damage factor is negative")) skill.damageFactor = 0;
    if (!check(skill.extraDamage >= 0, "a skill's extra damage is negative")) skill.extraDamage = 0;
    return skill;
}

void readUserInfo(const Fields& userInfo, CPersonalInfo& person) {
    person.uid = userInfo.getIntField("UID");
    person.sex = userInfo.getBoolField("SEX");
    person.campId = userInfo.getIntField("CAMPID");
    person.yueli = userInfo.getIntField("YUELI");
    person.coin = userInfo.getIntField("COIN");
    person.yuanbao = userInfo.getIntField("YUANBAO");
    person.reputation = userInfo.getIntField("REPUTATION");
    person.stamina = userInfo.getIntField("STRENGTH");
    person.staminaPurchasesToday = userInfo.getIntField("ST_T");
    person.maxStamina = userInfo.getIntField("MAX_STRENGTH");
    // Positions arrive as whole numbers, and the casts are needed because braces reject an
    // implicit conversion from int to float.
    person.mapPosition = {static_cast<float>(userInfo.getIntField("x")), static_cast<float>(userInfo.getIntField("y"))};
    person.currentMapId = userInfo.getIntField("cjid");
    person.stone = userInfo.getIntField("STONE");
    person.wuhun = userInfo.getIntField("WUHUN");
    person.vipLevel = userInfo.getIntField("LVIP");
    person.fightPower = userInfo.getIntField("TOTAL_FIGHT_POWER");
    person.petRoleId = userInfo.getIntField("PET_RID");
    // This map and the two collections below are assigned whole, so entries that the reply no
    // longer lists disappear from the person.
    person.functions = getFuncMap(userInfo, "FUNCTIONS");
    person.heroes = readList(userInfo, "ROLELIST", readHero);
    person.skills = readMap(userInfo, "SK", &SkillInfoEx::skillId, readSkill);
}

void readStanding(const Fields& userInfo, CPersonalInfo& person) {
    person.reputationLevel = userInfo.getIntField("REPU_LEVEL");
    person.titleId = userInfo.getIntField("TITLE");
}

std::map<int, CFunctionInfo> getFuncMap(const Fields& fields, std::string_view path) {
    std::map<int, CFunctionInfo> functions;
    for (const Fields& function : fields.getArrayField(path)) {
        // The first entry of an id wins: if 7 is listed with status 1 and again with 2, it keeps
        // 1.
        functions.try_emplace(function.strictInt("id"), CFunctionInfo{.status = function.strictInt("status")});
    }
    return functions;
}

}  // namespace oblin
