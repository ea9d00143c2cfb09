// The animation of a skill or a projectile. It counts the passes of its sequence and hands every other event to the
// skill.
#pragma once

#include "ui/animation/FrameAnimationUnit.h"

namespace oblin::Skills {

class Skill;

class SkillFactoryUnit : public FrameAnimationUnit {
public:
    bool init(Skill& skill, const FrameAnimationUnit* package);

    // From its first pass. False for an unknown sequence.
    bool begin(std::string_view sequence, bool flip);
    // A projectile's sequence, from `package` unless the unit holds it already.
    bool playSpecialSkill(const FrameAnimationUnit* package, std::string_view sequence, bool flip);
    void halt();
    bool hasPassesLeft() const { return passesLeft_ > 0; }

    void seqFrameCallbackFunc(int index) override;
    // After its last pass: it stops and hides, and its skill is over.
    virtual void skillEnd();

protected:
    Skill& skill() const { return *skill_; }

private:
    Skill* skill_ = nullptr;
    float ownSpeed_ = 0;
    int passesLeft_ = 0;
};

// Gives the unit the sequences and the anchor of a loaded package, without parsing it again. False for null.
bool copyPackage(const FrameAnimationUnit* package, FrameAnimationUnit& unit);

}  // namespace oblin::Skills
