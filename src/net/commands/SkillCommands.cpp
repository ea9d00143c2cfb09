/*
 * Loads the hero's skills, equips and levels them, and queues pop-ups for newly opened ones.
 * Active and passive skills share the reading of their progress, but differ in where the upgrade
 * cost comes from: the local database for active skills, the reply for passive ones. List and
 * level-up answers are only posted, while an equip answer may change the player's skills directly.
 * Pushes about opened skills arrive only after setPushOpenSkill has registered their handler.
 */
#include "net/commands/SkillCommands.h"

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"
#include "model/goods/GoodsId.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/skill/SkillInfo.h"
#include "net/Command.h"
#include "net/commands/Readers.h"
#include "net/commands/UserInfoReader.h"

namespace oblin {
namespace {

enum Command { kSkillList = 22, kEquip = 23, kLevelUp = 24, kOpened = 25 };

constexpr int kListRefused = 1;

void readProgress(const Fields& fields, BasicSkillInfo& skill) {
    skill.skillId = fields.getIntField("ID");
    skill.level = fields.getIntField("LV");
    skill.upgradeLevel = fields.getIntField("UP_LV");
    skill.opened = fields.getIntField("OPEN") == 1;
}

SkillInfo readActive(const Fields& fields) {
    SkillInfo skill;
    readProgress(fields, skill);
    skill.slot = fields.getIntField("POS");
    skill.damageFactor = fields.getFloatField("FAT");
    skill.extraDamage = fields.getIntField("EH");
    // The reply's costs are not read for an active skill, so they are looked up here. This must
    // follow readProgress, because the query uses the id and level it sets.
    SkillCommands::getLevelUpCostByDB(skill, false);
    return skill;
}

PassiveSkillInfo readPassive(const Fields& fields) {
    PassiveSkillInfo skill;
    readProgress(fields, skill);
    skill.coinCost = fields.getIntField("COINS");
    skill.honourCost = fields.getIntField("SW");
    skill.yueliCost = fields.getIntField("YUELI");
    return skill;
}

}  // namespace

void SkillCommands::postGetSkillList() {
    postProtocol(kSkillList, {}, onGetSkillList);
}

void SkillCommands::onGetSkillList(const Reply& reply) {
    // A refused or unreadable list is still announced, but without a list in the event, so a
    // listener must check for one before reading it.
    if (!reply.readable() || reply.getIntField("RES") == kListRefused)
        return post(kSkillEvent, NotifyData(SkillEvent::List));
    // Both maps are keyed by skill id, and a repeated id keeps its first record. Active and
    // passive skills stay in separate maps, so equal ids in the two do not collide.
    const SkillInfoList list{readMap(reply, "ASKS", &BasicSkillInfo::skillId, readActive),
                             readMap(reply, "PSKS", &BasicSkillInfo::skillId, readPassive)};
    post(kSkillEvent, {SkillEvent::List, list});
}

void SkillCommands::getLevelUpCostByDB(BasicSkillInfo& skill, bool passive) {
    // The row of a level holds the cost of reaching it, so a skill at level 3 is priced by the row
    // for level 4. The level is widened before the addition so that even the largest int cannot
    // overflow.
    const auto row =
        db().first(passive ? "select COST from tbl_passive_skill_level_up_conf where ID=@id and LEVEL=@level"
                           : "select COST from tbl_skill_level_up_conf where ID=@id and LEVEL=@level",
                   skill.skillId, std::int64_t{skill.level} + 1);
    if (!row) return;
    GoodsCounts cost;
    // The cost is stored as text that decodes into counts by goods id; the three currencies are
    // then picked out by their ids.
    Helper::decodeCommon(row.getText(0), cost);
    skill.coinCost = cost[currency::kCoin];
    skill.honourCost = cost[currency::kHonour];
    skill.yueliCost = cost[currency::kYueli];
}

void SkillCommands::postEquipSkill(int skillId, int slot, int type) {
    postProtocol(kEquip, {{"TYPE", type}, {"POS", slot}, {"ID", skillId}}, onEquipSkill);
}

void SkillCommands::onEquipSkill(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 17}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    // With the panel open, failures are passed on as well and the player's skills are left alone,
    // so updating them is up to the listener. With it closed, a failure ends below without any
    // event.
    if (globals().getSkillDlgOpended()) return postData(kSkillEvent, SkillEvent::Equipped, outcome.state());
    if (!outcome.ok()) return;

    const int skillId = reply.getIntField("ID");
    // Stores a whole new record under the skill id, replacing the one that was there, rather than
    // changing only the slot.
    player().skills[skillId] =
        withoutNegativeDamage({.skillId = skillId,
                               .slot = reply.getIntField("POS"),
                               .opened = true,
                               .damageFactor = static_cast<float>(reply.getIntField("FAT")),  // whole, only here
                               .extraDamage = reply.getIntField("EH")});
}

void SkillCommands::postLevelSkill(int skillId) {
    postProtocol(kLevelUp, {{"ID", skillId}}, onLevelSkill);
}

void SkillCommands::onLevelSkill(const Reply& reply) {
    // A missing result or id is posted as -1, and missing extra damage as 0.
    const Skill_LevelUp result{intOr(reply, "RES", -1), intOr(reply, "ID", -1), intOr(reply, "EH", 0)};
    post(kSkillEvent, {SkillEvent::LevelUp, result});
}

void SkillCommands::setPushOpenSkill() {
    registerPush(kOpened, onOpenSkill);
}

void SkillCommands::onOpenSkill(const Reply& reply) {
    // Without this check an unreadable push would queue a pop-up for no real skill.
    if (!reply.readable()) return;
    CPopWinList::getInstance()->openedFunctions.push_back(
        {.kind = PopupKind::Skill, .flag = reply.getIntField("TYPE"), .secondId = reply.getIntField("ID")});
}

}  // namespace oblin
