// The rows of the skill table, each entity's skill objects and the projectiles in flight.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/skill/SkillInfo.h"
#include "world/skill/Skill.h"

namespace oblin {

class FrameAnimationUnit;

class SkillManager {
public:
    static SkillManager* instance();
    // Drops every skill, projectile and row.
    static void purgeSharedSkillManager();

    // ---- Rows, which are read when the first is asked for.
    const SkillInfo* getDBSkillInfo(int skillId);
    void preloadDBSKillsInfo();
    void reloadDBSkillsInfos() { preloadDBSKillsInfo(); }
    void removeAllDBSkillsInfo() { rows_.clear(); }

    // ---- Skills. Creating one loads all its packages, so do that before the fight starts.
    Skills::Skill* createSkillWithID(DynamicEntity* entity, int skillId);
    Skills::Skill* findSkillWithID(const DynamicEntity* entity, int skillId) const;
    Skills::Skill* getSkillWithSkillID(int entityId, int skillId) const;
    Skills::Skill* getRunningSkill(const DynamicEntity& entity) const;
    // An entity's skills by skill id; empty when it has none.
    std::map<int, Skills::Skill*> getSkillWithEntityID(int entityId) const;
    std::map<int, Skills::Skill*> getSkillsWithEntity(const DynamicEntity* entity) const;
    // Every entity's, by entity id and skill id.
    const std::map<std::pair<int, int>, engine::Ref<Skills::Skill>>& getAllSkills() const { return skills_; }
    // False when it does not start.
    bool runSkillWithSkillID(DynamicEntity* entity, int skillId);

    void removeSkillsWithSkillID(const DynamicEntity* entity, int skillId);
    // Its projectiles too.
    void removeSkillsWithEntity(const DynamicEntity* entity);
    void removeSkillsWithEntityID(int entityId);
    void removeAllSkills();
    void removeSkillAndCleanupRes() { removeAllSkills(); }
    // Keeps the skills whose ids the hero has.
    void removeSkillAndCleanupResExceptMe();
    void fini() { removeAllSkills(); }

    // ---- Projectiles.
    void addSpecialSkill(int entityId, Skills::Skill* projectile);
    void removeSpecialSkill(const Skills::Skill* projectile);
    void removeAllSpecialSkills();
    // The entity's projectile that is striking at this moment.
    Skills::Skill* getSpecialSkill(int entityId) const;
    Skills::Skill* getSpecialSkillWithoutAttacking(int entityId, int skillId) const;
    // By owner id, each owner's in the order they were launched.
    std::map<int, std::vector<Skills::Skill*>> getSpecialSkillsDict() const;

    // A loaded package of "10000/" for units to be cloned from; null when it does not load.
    const FrameAnimationUnit* getPackage(const std::string& name);

private:
    struct Projectile {
        int ownerId;
        engine::Ref<Skills::Skill> skill;
    };

    template <class Condition>
    void removeSkillsIf(Condition condition);
    template <class Condition>
    void removeProjectilesIf(Condition condition);

    std::map<int, SkillInfo> rows_;
    std::map<std::pair<int, int>, engine::Ref<Skills::Skill>> skills_;  // by entity id and skill id
    std::vector<Projectile> projectiles_;
    std::map<std::string, engine::Ref<FrameAnimationUnit>> packages_;
    bool rowsRead_ = false;
};

inline SkillManager& skills() {
    return *SkillManager::instance();
}

}  // namespace oblin
