/*
 * Answers questions about the logged-in player, converts the main hero to and from a fighter
 * record, and works out equipment values from the configuration tables. The fight methods work on
 * the first entry of `heroes` and do nothing without one. Equipment is computed in two steps,
 * first the values and then the costs, because the costs are looked up by the quality that the
 * first step reads.
 */
#include "model/player/CPersonalInfo.h"

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/GoodsNames.h"

namespace oblin {
namespace {

constexpr int kFirstGuildRole = 1;
constexpr int kLastGuildRole = 6;

sql::Query equipmentRow(int goodsId) {
    return db().first("select * from tbl_bag_equipmaterial_conf where ID=@id", goodsId);
}

// Needs `level` to be set already. The table gives a member, a base column and a growth column per
// attribute, so one loop fills them all.
void readValuesAtLevel(const sql::Row& row, CEquipInfo& equip) {
    equip.name = row.getText("NAME");
    for (const auto& [attribute, base, growth] : kEquipAttributes) {
        (equip.*attribute).current = valueAtLevel(row.getInt(base), row.getInt(growth), equip.level);
    }
    equip.quality = row.getInt("QUALITY");
    equip.coolTime = row.getInt("COOLTIME");
    equip.pictureId = row.getText("RID");
}

void readReinforceCosts(CEquipInfo& equip) {
    // Keyed by the present level, not by the one after it. Without a row the three costs keep
    // their former values.
    const auto next = db().first(
        "select * from tbl_equip_reinforce_conf where LEVEL=@level and QUALITY=@quality and POSITION=@position",
        equip.level, equip.quality, equip.position);
    if (next) {
        equip.reinforceCost = next.getInt("COST");
        equip.discountCost = next.getInt("ZK_COST");
        equip.discountYuanbao = next.getInt("ZK_YUANBAO");
    }
    // Includes the present level's own cost: with costs of 10, 20 and 30 at levels 1 to 3, a piece
    // at level 2 gets 30.
    equip.totalReinforceCost = db().first(
                                       "select sum(COST) from tbl_equip_reinforce_conf "
                                       "where LEVEL<=@level and QUALITY=@quality and POSITION=@position",
                                       equip.level, equip.quality, equip.position)
                                   .getInt(0);
}

}  // namespace

// An id that is not in the map counts as closed, and so does one that is still waiting.
bool CPersonalInfo::isFunctionOpen(int functionId) const {
    const auto found = functions.find(functionId);
    return found != functions.end() && found->second.status == kFunctionOpen;
}

// Morale starts full, as both fields take the hero's morale, whereas life starts at its current
// value.
DynamicEntityInfo CPersonalInfo::getDynamicEntityInfo() const {
    const CRoleInfo* hero = mainHero();
    if (!hero) return {};
    return {.kind = AttributeKind::LocalPlayer,
            .level = hero->level,
            .maxLife = hero->life,
            .life = hero->currentLife,
            .maxMorale = hero->morale,
            .morale = hero->morale,
            .ratings = hero->ratings.as<float>(),
            .ratingValues = hero->ratingValues,
            .attack = hero->attack,
            .defence = hero->defence,
            .fightLife = hero->fightLife};
}

DynamicEntityInfo CPersonalInfo::getDynamicEntityInfoEx() const {
    DynamicEntityInfo info = getDynamicEntityInfo();
    if (const CRoleInfo* hero = mainHero()) {
        // A fight life of 300 replaces both the maximum and the current life; 0 counts as a value
        // too. A negative one means none was given and leaves the hero's own life in place.
        if (hero->fightLife >= 0) info.maxLife = info.life = hero->fightLife;
        info.knockDownThreshold = hero->knockDownThreshold;
    }
    return info;
}

// Stores the ratings and fight life but leaves currentLife alone, unlike updateRoleAttributeInfo,
// which writes currentLife and the rating values instead.
bool CPersonalInfo::updateRoleFightInfo(const DynamicEntityInfo& info) {
    CRoleInfo* hero = mainHero();
    if (!hero) return false;
    hero->ratings = info.ratings.as<double>();
    hero->attack = info.attack;
    hero->defence = info.defence;
    hero->fightLife = info.fightLife;
    hero->reviveCount = info.reviveCount;
    return true;
}

bool CPersonalInfo::updateRoleAttributeInfo(const DynamicEntityInfo& info) {
    CRoleInfo* hero = mainHero();
    if (!hero) return false;
    hero->ratingValues = info.ratingValues;
    hero->currentLife = info.life;
    hero->attack = info.attack;
    hero->defence = info.defence;
    return true;
}

// The instance goes to -1 rather than 0, and the move state to 1. The map position, move flag and
// walking flag are not reset.
void CPersonalInfo::refresh() {
    previousMapId = currentMapId = selectedTaskId = 0;
    currentInstanceId = -1;
    moveTarget = {};
    moveState = 1;
}

std::string CPersonalInfo::getDesignation() const {
    return common_utils::getDesignationNameByID(titleId);
}

std::string CPersonalInfo::getCamp() const {
    return common_utils::getCampNameByID(campId);
}

// Without a configuration row the costs are still looked up, with the quality that the piece
// already has.
void CPersonalInfo::getEquipInfoFromDB(CEquipInfo& equip) {
    if (const auto row = equipmentRow(equip.goodsId)) readValuesAtLevel(row, equip);
    readReinforceCosts(equip);
}

void CPersonalInfo::getEquipInfoFromDB() {
    CRoleInfo* hero = mainHero();
    if (!hero) return;
    for (auto& [position, equip] : hero->equipment) {
        // Checks for the row first, so a worn piece without one is left wholly unchanged, costs
        // included.
        if (equipmentRow(equip.goodsId)) getEquipInfoFromDB(equip);
    }
}

// Roles 1 to 6 have texts of their own, so 3 reads FACTION_ROLENAME_3; any other number gets the
// text for none.
std::string getFactionRoleName(int role) {
    const bool known = role >= kFirstGuildRole && role <= kLastGuildRole;
    return known ? text("FACTION_ROLENAME_" + std::to_string(role)) : text("FACTION_ROLENAME_NONE");
}

}  // namespace oblin
