/*
 * Plays a skill's sequence for as many passes as its data asks. The end event is handled here, by
 * starting another pass or by ending the skill, and other events go to the skill.
 */
#include "world/skill/SkillFactoryUnit.h"

#include "world/skill/Skill.h"

namespace oblin::Skills {

bool copyPackage(const FrameAnimationUnit* package, FrameAnimationUnit& unit) {
    // A null package fails here, so the anchor below is read from a real one.
    if (!unit.cloneFrom(package)) return false;
    unit.setAnchor(package->anchor());
    return true;
}

bool SkillFactoryUnit::init(Skill& skill, const FrameAnimationUnit* package) {
    skill_ = &skill;
    return copyPackage(package, *this);
}

bool SkillFactoryUnit::begin(std::string_view sequence, bool flip) {
    if (!playAnimation(sequence, flip)) return false;
    const FrameAnimSequenceInfo& info = *getCurFrameAnimSequenceInfo();
    // A repeat time of 3 leaves 2 passes after this one. Both 1 and 0 mean a single pass.
    passesLeft_ = info.skillRepeatTime - 1;
    // An earlier run may have been cut short at another pace.
    if (ownSpeed_ == 0) ownSpeed_ = info.speed;
    setCurrentAnimationSpeed(ownSpeed_);
    setVisible(true);
    return true;
}

bool SkillFactoryUnit::playSpecialSkill(const FrameAnimationUnit* package, std::string_view sequence, bool flip) {
    return (hasSequence(sequence) || copyPackage(package, *this)) && begin(sequence, flip);
}

void SkillFactoryUnit::halt() {
    stopCurrentAnimation();
    setVisible(false);
}

void SkillFactoryUnit::seqFrameCallbackFunc(int index) {
    const FrmAnmSubSeqInfo* event = getSubSeqInfo(index);
    if (!event) return;
    if (FrameEvent{event->callbackID} != FrameEvent::End) return skill_->onFrameEvent(*event);
    if (!hasPassesLeft()) return skillEnd();
    --passesLeft_;
    // The facing is asked for again, so an owner who has turned is shown turned in the next pass.
    // The count is lowered only here, and begin is not called, as it would reset it.
    playAnimationEx(std::string(currentSequenceName()), skill_->facing() == EntityFaceType::Left);
}

void SkillFactoryUnit::skillEnd() {
    halt();
    skill_->finishedSkill();
}

}  // namespace oblin::Skills
