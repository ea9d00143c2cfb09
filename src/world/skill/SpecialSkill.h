// A projectile: it flies across the map on its own and strikes, in its owner's name, on its own events.
#pragma once

#include "ui/animation/FrameAnimSequenceInfo.h"
#include "world/skill/Skill.h"

namespace oblin {

class FrameAnimationUnit;

namespace Skills {

class SpecialSkillUnit;

class SpecialSkill : public Skill {
public:
    // `launch` is the event that sends it out: it names the sequence and the path.
    SpecialSkill(DynamicEntity* entity, int id, const FrameAnimationUnit* package, const FrmAnmSubSeqInfo& launch);
    bool init();

    // The way its owner looked at the launch.
    EntityFaceType facing() const override { return direction_; }
    bool runSkill() override;
    void finishedSkill() override { cleanupAllUnitsAndRes(); }
    void finishedRemoteSkill() override;
    // The end of its flight.
    void remoteSkillCallback() override;
    void cleanupAllUnitsAndRes() override;
    void onFrameEvent(const FrmAnmSubSeqInfo& event) override;

private:
    // In front of the projectile.
    void setAttackRect(const Rect& area) override;
    // The area of its own attack events. Only its size counts: it lies around the projectile.
    void setRemoteAttackRect(const Rect& area);
    bool isRemote() const { return FrameEvent{launch_.callbackID} == FrameEvent::Missile; }
    SpecialSkillUnit& unit() const;

    const FrameAnimationUnit* package_;
    FrmAnmSubSeqInfo launch_;
    EntityFaceType direction_;
};

}  // namespace Skills
}  // namespace oblin
