// A monster, a boss or a stage machine; also the computer's copy of a player in the offline arena.
#pragma once

#include "core/ResourcePaths.h"
#include "model/arena/ArenaRoleConfig.h"
#include "world/ai/MonsterPilot.h"
#include "world/entity/DynamicEntity.h"
#include "world/entity/MonsterStates.h"

namespace oblin {

class Monster : public DynamicEntity {
public:
    // Null when the body package does not load. The caller gives it attributes, skills and AI, and registers it.
    static engine::Ref<Monster> createMonster(ResourceFolder folder, std::string_view name, int id, Vec2 position);
    bool init(ResourceFolder folder, std::string_view name, int id, Vec2 position);

    // Its row in "tbl_monster_conf".
    int getRoleID() const { return roleId_; }
    void setRoleID(int roleId) { roleId_ = roleId; }
    bool isBoss() const { return getEntityInfo().kind == AttributeKind::Boss; }
    bool isMachine() const { return getEntityInfo().kind == AttributeKind::Machine; }
    // The battle picks its place when it comes onto the field.
    bool isRandomBorn() const { return randomBorn_; }
    void setRandomBorn(bool random) { randomBorn_ = random; }
    bool facesHeroOnAttack() const { return facesHeroOnAttack_; }
    void setFacesHeroOnAttack(bool faces) { facesHeroOnAttack_ = faces; }
    ArenaRoleConfig& getArenaRoleConfig() { return arenaRole_; }
    SkillMap& getSkillInfoExs() override { return skills_; }

    StateMachine<Monster>& getStateMachine() { return states_; }
    // monster->enterState<MonsterStateDead>()
    template <class NewState>
    void enterState() {
        states_.start(NewState::instance());
    }
    void changeLieDownState();

    bool handleMessage(const Message& message) override;
    bool handleSyncDataMessage(const Message& message) override;
    // The fight layer calls it once a frame.
    void update(float /*dt*/) override { logic(); }
    void sendAttack() override;
    void landingCallback() override { sendToSelf(MessageId::MonsterLanded); }
    void lieDownFlyToDeadCallback() { sendToSelf(MessageId::MonsterDeathFlightEnded); }

    // ---- The computer's control.
    void logic() override { pilot_.step(); }
    // A passive monster takes no decisions.
    bool isPassitiveState() const { return passive_; }
    void setPassitiveState(bool passive) { passive_ = passive; }
    // Tells its AI where it stands; false when it has none.
    bool setMonsterAiInfo(const str_ai_info& position);
    Vec2 getMoveTarget() const { return moveTarget_; }
    void setMoveTarget(Vec2 target) { moveTarget_ = target; }
    void aiMoveToTarget();
    void faceHero();

    // 0 and -1 for what is none.
    static int getEnemyNormalSkillID(int occupation, int comboStep);
    static int getOccuFromNormalSkillId(int skillId);

private:
    bool checkHit(int attackerId);
    void hurtBy(DynamicEntity& attacker);
    void reactToHit(const DynamicEntity& attacker, AttackEffect effect, bool steady);
    void react(const HitReaction& reaction);
    void enterReaction(EntityActionType action);
    void collapse();
    void standUp();
    void replayDamage(int damage);
    void replayWalk(Vec2 target);

    StateMachine<Monster> states_{*this, MonsterStateReady::instance()};
    MonsterPilot pilot_{*this};
    SkillMap skills_;
    ArenaRoleConfig arenaRole_;
    Vec2 moveTarget_;
    int roleId_ = -1;
    int weightTaken_ = 0;  // by a boss, since it was last thrown
    bool passive_ = false;
    bool randomBorn_ = false;
    bool facesHeroOnAttack_ = true;
};

}  // namespace oblin
