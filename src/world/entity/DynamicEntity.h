// An entity with a body, attributes and skills: the base of players, monsters and war pets.
#pragma once

#include <memory>
#include <string_view>

#include "model/pvp/OnlineSyncData.h"
#include "model/skill/SkillInfoEx.h"
#include "world/entity/BaseGameEntity.h"
#include "world/entity/Damage.h"
#include "world/entity/HitReaction.h"
#include "world/entity/Steadiness.h"
#include "world/entity/feedback/ImgWidget.h"

namespace oblin {

class AIProcess;
class FrameAnimationUnit;
struct SkillInfo;
struct str_ai_property;
namespace Skills {
class Skill;
}

// The ring under a fighter.
enum class FootNimbus { First = 0, Second = 1, Third = 2, Boss = 3 };

class DynamicEntity : public BaseGameEntity {
public:
    // Morale gained.
    static constexpr int s_spDeltaGetHurt = 1;
    static constexpr int s_spDeltaAttack = 2;
    static constexpr int s_spDeltaDead = 5;
    static constexpr int s_spDeltaTime = 3;

    DynamicEntity();
    ~DynamicEntity() override;

    bool isMe() const;

    // ---- Attributes.
    const DynamicEntityInfo& getEntityInfo() const { return info_; }
    DynamicEntityInfo& getEntityInfo() { return info_; }
    void setEntityInfo(const DynamicEntityInfo& info) { info_ = info; }
    bool isDead() const { return info_.life < 1; }
    // Within 0 and the maximum; tells the HUD.
    void updateHSP(int lifeChange, int moraleChange);

    // ---- Body. Every entity that a factory hands out has one; its y is its height above the ground.
    FrameAnimationUnit* getFrameAnimationUnit() const { return body_; }
    bool playAnimation(std::string_view name, bool flip);
    bool playAnimationEx(std::string_view name, bool flip);
    // The way the entity faces. A running sequence goes on unless the entity has turned.
    void playPose(std::string_view name) { playAnimationEx(name, isFlipped()); }
    // The body keeps the frame it shows.
    void stopAnimation();
    void setFrameSpeed(float speed);
    // Black gives the body its own colour back.
    void setColor(Color color);
    bool isFloating() const;
    // Just above the body, in the entity's coordinates.
    Vec2 headPoint() const;
    // Where the next damage number or outcome starts to rise.
    Vec2 floatingTextPoint() const;

    // ---- Activity and facing.
    EntityActionType getEntityActionType() const { return action_; }
    void setEntityActionType(EntityActionType action) { action_ = action; }
    bool isDoing(auto... actions) const { return ((action_ == actions) || ...); }
    bool canChangeToActionType(EntityActionType action) const { return canChangeAction(action_, action); }
    EntityFaceType getFaceDirection() const { return face_; }
    void setFaceDirection(EntityFaceType face) { face_ = face; }
    bool isFlipped() const { return face_ == EntityFaceType::Left; }
    // A step backward, away from whoever the entity faces.
    Vec2 away(float length) const { return turned(Vec2{-length, 0}, face_); }
    // Where a damage number drifts as it leaps.
    Vec2 numberDrift() const;
    // Ready and idle, with no skill and no change of state.
    void standOnGuard();
    // Ends the running skill, the animation and every motion of the body.
    void interrupt();
    virtual void changeToReadyState() {}

    // ---- Walking. A walk ends exactly on its target.
    void moveTo(Vec2 target);
    void moveTo(float speed, Vec2 target);
    float getMoveSpeed() const { return moveSpeed_; }
    void setMoveSpeed(float speed) { moveSpeed_ = speed; }
    // It then stands on guard after a walk.
    void setFightStance(bool on) { fightStance_ = on; }

    // ---- Skills.
    // When the skill cannot start, the entity is ready again and false is returned.
    bool runSkill(int skillId);
    // Cuts short whatever skill the entity performs; its projectiles fly on.
    void finishRunningSkill();
    bool isSkillRunning() const;
    // Its projectile that is striking at this moment, or else the skill of its current skill id.
    Skills::Skill* getCurrentSkill() const;
    int getCurrentSkillID() const { return currentSkillId_; }
    void setCurrentSkillID(int skillId) { currentSkillId_ = skillId; }
    // The hero's, unless the entity has its own.
    virtual SkillMap& getSkillInfoExs();
    void setSkillInfoExs(const SkillMap& skills) { getSkillInfoExs() = skills; }
    const SkillInfoEx* getCurrentSkillInfoEx();
    bool getIsMovableInSkill() const { return movableInSkill_; }
    void setIsMovableInSkill(bool movable) { movableInSkill_ = movable; }
    float getMoveRateInSkill() const { return moveRateInSkill_; }
    void setMoveRateInSkill(float rate) { moveRateInSkill_ = rate; }
    // Given relative to an entity that looks right, read on the map.
    Rect getAttackRange() const { return turned(attackRange_, face_).moved(position()); }
    void setAttackRange(const Rect& range) { attackRange_ = range; }
    virtual void sendAttack() {}
    virtual void startSkillCall() {}
    virtual void endSkillCall() {}
    // Its attack has hurt the target.
    virtual void onAttackEffective(DynamicEntity& /*target*/) {}

    // ---- Being hit.
    bool getBeatable() const { return beatable_; }
    // An entity that cannot be hit is half transparent.
    void setBeatable(bool beatable);
    int getEnemyID() const { return enemyId_; }
    void setEnemyID(int id) { enemyId_ = id; }
    int getEnemySkillID() const { return enemySkillId_; }
    void setEnemySkillID(int skillId) { enemySkillId_ = skillId; }
    const SkillInfo* getEnemySkillInfo() const;
    void calculateHurt(DynamicEntity& attacker);
    const Hurt& lastHurt() const { return lastHurt_; }
    bool entityIsSteady(int attackerId, int skillId, bool currentSkillHit);
    // The end of a throw or a fall.
    virtual void landingCallback() {}

    // ---- Decoration.
    void showBeatenNum(int damage);
    void showMeBeatenNum(int damage);
    void showOtherBeatenNum(int damage);
    void showHitEffect();
    void showSkillMsg(ImgWidget::MsgImgKey key);
    void createHeadupName(std::string_view name, Vec2 at, Color color);
    void createBedge(std::string_view pictureFile = "10000/badge_default.png") { badge_ = addUnderfoot(pictureFile); }
    engine::Sprite* getBedgeSprite() const { return badge_; }
    void createFootNimbus(FootNimbus kind);

    // ---- Real-time fights. An online entity records what it does and suffers.
    bool isOnline() const { return online_; }
    void setOnline(bool online) { online_ = online; }
    // Online, only a local attacker's attacks are worked out on this client.
    bool isLocalAttacker() const { return localAttacker_; }
    void setLocalAttacker(bool local) { localAttacker_ = local; }
    const OnlineSyncData& getSyncData() const { return syncData_; }
    // A code of -1 adds no entry; the position needs both coordinates.
    void addSyncDataActiveSkill(int id, int code, int value = -1, int x = -1, int y = -1);
    void addSyncDataPassiveSkill(int targetId, int code, int value = -1);
    // Keeps the id.
    void clearSyncData();
    virtual bool handleSyncDataMessage(const Message& /*message*/) { return true; }

    // ---- The computer's control.
    void initAI(const str_ai_property& property);
    AIProcess* getAIProcess() const { return ai_.get(); }
    void startAI() { aiRunning_ = true; }
    void endAI() { aiRunning_ = false; }
    bool isAIRunning() const { return aiRunning_; }
    virtual void logic() {}

    bool sendToSelf(MessageId id, float delaySeconds = 0);

protected:
    static constexpr std::uint8_t kGhostOpacity = 125;

    // False for a body that did not load.
    bool adoptBody(const engine::Ref<FrameAnimationUnit>& body);
    void onDispose() override;
    // In place of an earlier walk with the same tag.
    void startWalk(Vec2 target, int actionTag, const engine::ActionPtr& onArrival = nullptr);

    // What hits have in common, whoever takes them.
    static void preloadHitFeedback();
    bool canBeHit() const { return !isDead() && beatable_ && action_ != EntityActionType::LieDown; }
    void showOutcome(DynamicEntity& attacker);
    void sufferLastHurt(DynamicEntity& attacker);
    // Both do nothing offline.
    void recordSuffered(SyncCode code, int value = -1);
    void recordFacing() { recordSuffered(SyncCode::Facing, static_cast<int>(face_)); }
    // The replay of the codes that mean the same to monsters and players.
    void noteSyncSender(const Message& message);
    void replayFacing(int value);
    static void replayCrit(int senderId);

private:
    DynamicEntityInfo info_;
    OnlineSyncData syncData_;
    Steadiness steadiness_;
    std::unique_ptr<AIProcess> ai_;
    FrameAnimationUnit* body_ = nullptr;
    engine::Sprite* badge_ = nullptr;
    engine::Node* nimbus_ = nullptr;
    Rect attackRange_{0, -25, 100, 50};
    Hurt lastHurt_;
    Color ownColor_;
    EntityActionType action_ = EntityActionType::None;
    EntityFaceType face_ = EntityFaceType::Right;
    float moveSpeed_ = 0;
    float moveRateInSkill_ = 1;
    float hurtPoseSpeed_ = 1;
    int enemyId_ = -1;
    int currentSkillId_ = -1;
    int enemySkillId_ = -1;
    bool beatable_ = true;
    bool movableInSkill_ = false;
    bool fightStance_ = false;
    bool online_ = false;
    bool localAttacker_ = false;
    bool aiRunning_ = false;
    bool hasBossNimbus_ = false;
};

}  // namespace oblin
