/*
 * Holds the skill table, the loaded animation packages, the skills of all entities and the
 * projectiles in flight. A skill is created when first asked for and then found again by its
 * owner's id and its own. Because entity ids can be used again, lookups by entity also compare the
 * owner itself. Removal cleans a skill up before its entry goes, since the skill is also a child
 * in the scene.
 */
#include "world/skill/SkillManager.h"

#include <limits>

#include "base/Singleton.h"
#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/entity/DynamicEntity.h"
#include "world/skill/SkillFactory.h"
#include "world/skill/SkillTables.h"

namespace oblin {

using Skills::Skill;

SkillManager* SkillManager::instance() {
    return Singleton<SkillManager>::getInstance();
}

// The skills are cleaned up before the stores are reset, because dropping the entries alone would
// leave the nodes hanging on their owners.
void SkillManager::purgeSharedSkillManager() {
    instance()->removeAllSkills();
    *instance() = {};
}

const SkillInfo* SkillManager::getDBSkillInfo(int skillId) {
    if (!rowsRead_) preloadDBSKillsInfo();
    const auto found = rows_.find(skillId);
    return found == rows_.end() ? nullptr : &found->second;
}

void SkillManager::preloadDBSKillsInfo() {
    // Set before the reading, so that a table that gives no rows is not queried again at each
    // question.
    rowsRead_ = true;
    for (const sql::Row& row : db().query("SELECT * FROM tbl_skill_conf")) {
        const auto [entry, isNew] = rows_.try_emplace(row.getInt("ID"));
        // If an ID occurs twice, the first row counts.
        if (isNew) Skills::readSkillRow(row, entry->second);
    }
}

const FrameAnimationUnit* SkillManager::getPackage(const std::string& name) {
    // A failure is remembered too, or a broken skill would look for its file on every use.
    const auto [entry, isNew] = packages_.try_emplace(name);
    if (isNew) entry->second = engine::create<FrameAnimationUnit>(kFigureFolder, name);
    // Null for a package that did not load, now or on an earlier call.
    return entry->second;
}

// ---- Skills.

Skill* SkillManager::createSkillWithID(DynamicEntity* entity, int skillId) {
    if (!entity) return nullptr;
    if (Skill* cached = findSkillWithID(entity, skillId)) return cached;
    // A skill that an earlier bearer of the same entity id left under this key is replaced.
    return skills_[{entity->getID(), skillId}] = Skills::SkillFactory::createSkill(entity, skillId);
}

Skill* SkillManager::findSkillWithID(const DynamicEntity* entity, int skillId) const {
    Skill* skill = entity ? getSkillWithSkillID(entity->getID(), skillId) : nullptr;
    return skill && skill->getEntity() == entity ? skill : nullptr;
}

Skill* SkillManager::getSkillWithSkillID(int entityId, int skillId) const {
    const auto found = skills_.find({entityId, skillId});
    return found == skills_.end() ? nullptr : found->second.get();
}

Skill* SkillManager::getRunningSkill(const DynamicEntity& entity) const {
    // The skills come in the order of their ids, so of several running ones the lowest id is
    // returned.
    for (const auto& [skillId, skill] : getSkillsWithEntity(&entity)) {
        if (skill->getIsRunning()) return skill;
    }
    return nullptr;
}

std::map<int, Skill*> SkillManager::getSkillWithEntityID(int entityId) const {
    std::map<int, Skill*> own;
    // Keys sort by entity and then by skill, so one entity's skills lie together. For entity 7 the
    // walk starts at the lowest possible skill id and stops at the first key of another entity.
    for (auto entry = skills_.lower_bound({entityId, std::numeric_limits<int>::min()});
         entry != skills_.end() && entry->first.first == entityId; ++entry) {
        own.emplace(entry->first.second, entry->second.get());
    }
    return own;
}

std::map<int, Skill*> SkillManager::getSkillsWithEntity(const DynamicEntity* entity) const {
    std::map<int, Skill*> own = entity ? getSkillWithEntityID(entity->getID()) : std::map<int, Skill*>{};
    // A skill cached under a reused id belongs to whoever had it before.
    std::erase_if(own, [entity](const auto& entry) { return entry.second->getEntity() != entity; });
    return own;
}

bool SkillManager::runSkillWithSkillID(DynamicEntity* entity, int skillId) {
    // A skill id of 0 or below runs nothing. For a real entity createSkillWithID gives a skill
    // even when its package is broken, and runSkill then answers false.
    return entity && skillId > 0 && createSkillWithID(entity, skillId)->runSkill();
}

// Ends each matching skill and takes it out of the scene before its entry is erased. The map is
// being walked meanwhile, so neither the condition nor the cleanup may add or remove skills in it.
template <class Condition>
void SkillManager::removeSkillsIf(Condition condition) {
    std::erase_if(skills_, [&](const auto& entry) {
        Skill& skill = *entry.second;
        if (!condition(entry.first.first, skill)) return false;
        skill.cleanupAllUnitsAndRes();
        skill.removeFromParent();
        return true;
    });
}

// Walks over a copy, because the list itself shrinks during the cleanup.
template <class Condition>
void SkillManager::removeProjectilesIf(Condition condition) {
    // Each takes itself off the list.
    for (const auto& [ownerId, skill] : std::vector(projectiles_)) {
        if (condition(ownerId, *skill)) skill->cleanupAllUnitsAndRes();
    }
}

void SkillManager::removeSkillsWithSkillID(const DynamicEntity* entity, int skillId) {
    const Skill* unwanted = findSkillWithID(entity, skillId);
    // If nothing was found the pointer is null, which no skill's address equals, so nothing is
    // removed.
    removeSkillsIf([unwanted](int, const Skill& skill) { return &skill == unwanted; });
}

// Given null, it removes just the skills and projectiles whose owner has gone.
void SkillManager::removeSkillsWithEntity(const DynamicEntity* entity) {
    // The skills of an entity that is being disposed have lost sight of it already. Its id may be another's by now.
    const auto isIts = [entity](int, const Skill& skill) { return !skill.getEntity() || skill.getEntity() == entity; };
    removeProjectilesIf(isIts);
    removeSkillsIf(isIts);
}

// Goes by the id alone, so it also takes what an earlier bearer of the id left behind.
void SkillManager::removeSkillsWithEntityID(int entityId) {
    const auto isIts = [entityId](int ownerId, const Skill&) { return ownerId == entityId; };
    removeProjectilesIf(isIts);
    removeSkillsIf(isIts);
}

void SkillManager::removeAllSkills() {
    removeAllSpecialSkills();
    removeSkillsIf([](int, const Skill&) { return true; });
}

void SkillManager::removeSkillAndCleanupResExceptMe() {
    // Compares skill ids, not owners: another entity's skill stays if the player has one with the
    // same id. Projectiles are not touched.
    removeSkillsIf([](int, const Skill& skill) { return !player().skills.contains(skill.getID()); });
}

// ---- Projectiles.

void SkillManager::addSpecialSkill(int entityId, Skill* projectile) {
    // The owner's id is stored beside the projectile, so that it can still be found by id once the
    // owner has gone.
    projectiles_.push_back({entityId, projectile});
}

void SkillManager::removeSpecialSkill(const Skill* projectile) {
    std::erase_if(projectiles_, [projectile](const Projectile& entry) { return entry.skill == projectile; });
}

void SkillManager::removeAllSpecialSkills() {
    removeProjectilesIf([](int, const Skill&) { return true; });
}

Skill* SkillManager::getSpecialSkill(int entityId) const {
    for (const auto& [ownerId, skill] : projectiles_) {
        // A projectile is attacking only while its blow is being sent, so between blows the answer
        // is null.
        if (ownerId == entityId && skill->isAttacking()) return skill;
    }
    return nullptr;
}

std::map<int, std::vector<Skill*>> SkillManager::getSpecialSkillsDict() const {
    std::map<int, std::vector<Skill*>> flying;
    // Within one owner the projectiles keep the order in which they were added.
    for (const auto& [ownerId, skill] : projectiles_) flying[ownerId].push_back(skill.get());
    return flying;
}

Skill* SkillManager::getSpecialSkillWithoutAttacking(int entityId, int skillId) const {
    for (const auto& [ownerId, skill] : projectiles_) {
        // Whether it is striking does not matter here, and of several with the same skill the one
        // added first is returned.
        if (ownerId == entityId && skill->getID() == skillId) return skill;
    }
    return nullptr;
}

}  // namespace oblin
