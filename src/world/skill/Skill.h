// What an entity does when it attacks: a node whose animation's events say when and where the attack lands.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "world/entity/HitReaction.h"

namespace oblin {

class DynamicEntity;
struct FrmAnmSubSeqInfo;
struct SkillInfo;

namespace Skills {

class SkillFactoryUnit;

class Skill : public engine::Node {
public:
    Skill(DynamicEntity* entity, int id);

    // Null once the owner has gone.
    DynamicEntity* getEntity() const { return entity_; }
    void setEntity(DynamicEntity* entity);
    int getID() const { return id_; }
    void setID(int id) { id_ = id; }
    // One number that all skills share; nothing numbers them one by one.
    int getAutoID() const { return m_nAutoID; }
    const SkillInfo* getDBInfo() const;
    virtual EntityFaceType facing() const;
    bool getIsRunning() const { return running_; }
    void setIsRunning(bool running) { running_ = running; }
    // True only while an attack event is being sent.
    bool isAttacking() const { return attacking_; }
    // On the map.
    const std::vector<Rect>& getAttackRanges() const { return attackRanges_; }
    AttackEffect getEffect() const { return effect_; }
    void setEffect(AttackEffect effect) { effect_ = effect; }
    int getAttackCount() const { return attackCount_; }
    void setAttackCount(int count) { attackCount_ = count; }
    // Makes the area of the skill's table row its attack range.
    void updateAttackRanges();

    // False when it cannot start.
    virtual bool runSkill() = 0;
    // Ends it, at its last frame or before.
    virtual void finishedSkill() = 0;
    // It has hit somebody: the end of a projectile that stops at its first victim.
    virtual void finishedRemoteSkill() {}
    // A move that an event asked for is over: the end of a projectile's flight.
    virtual void remoteSkillCallback() {}
    virtual void cleanupAllUnitsAndRes() = 0;

    // From its unit.
    virtual void onFrameEvent(const FrmAnmSubSeqInfo& event);

    // The tag of a second animation that goes with the figure.
    static constexpr int kBoundAnimationTag = 101;

protected:
    // In front of the owner.
    virtual void setAttackRect(const Rect& area);
    // Sends an attack event's blow to whoever stands in the attack ranges.
    void strike(const FrmAnmSubSeqInfo& event);
    // The owner's blow, counted. The owner is there.
    void sendAttack();
    // The fight's map shakes, however hard the event says; it zooms in or out for a while.
    static void shakeScreen(int strength);
    static void scaleMap(float direction, float duration, float scale);
    // A move event places `node` at its start when it has no end, and otherwise moves it from where it is; a launch
    // sets off from its start. Nothing happens unless one of the event's coordinates is above 0.
    void changePositionOrMoveAction(const FrmAnmSubSeqInfo& event, engine::Node& node);
    // Moves `node` by the event's way along the x axis, then after a short pause calls remoteSkillCallback().
    void startMoveAction(const FrmAnmSubSeqInfo& event, engine::Node& node);

    SkillFactoryUnit* unit_ = nullptr;
    std::vector<Rect> attackRanges_;
    bool running_ = false;

private:
    static inline int m_nAutoID = 0;

    engine::Weak<DynamicEntity> entity_;
    int id_;
    AttackEffect effect_ = AttackEffect::None;
    int attackCount_ = 0;
    bool attacking_ = false;
};

bool intersectsRect(const std::vector<Rect>& ranges, const Rect& rect);
// The attacker's skill or projectile that is striking the area at this moment, or null.
Skill* findHit(const DynamicEntity& attacker, const Rect& area);

}  // namespace Skills
}  // namespace oblin
