/*
 * Performs an ordinary skill on its owner. The animation unit is built at creation, or at the next
 * run if it is missing, and its events then drive the owner, a bound second animation, projectiles
 * and sounds. What runSkill changes on the owner, apart from the step forward, finishedSkill puts
 * back, so a running skill must be finished before its unit is dropped.
 */
#include "world/skill/SkillFactory.h"

#include "base/Log.h"
#include "core/MusicManager.h"
#include "world/entity/DynamicEntity.h"
#include "world/skill/SkillFactoryUnit.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SpecialSkill.h"

namespace oblin::Skills {
namespace {

// Other kinds use the name differently: a sound event, for one, holds a sound file in it.
bool namesSequence(const FrmAnmSubSeqInfo& event) {
    const FrameEvent kind{event.callbackID};
    return !event.unitName.empty() &&
           (kind == FrameEvent::Bind || kind == FrameEvent::Projectile || kind == FrameEvent::Missile);
}

}  // namespace

engine::Ref<SkillFactory> SkillFactory::createSkill(DynamicEntity* entity, int id) {
    engine::Ref<SkillFactory> skill = engine::create<SkillFactory>(entity, id);
    skill->createSkillUnit();
    return skill;
}

void SkillFactory::createSkillUnit() {
    // Safe to call before each run: an existing unit is kept, and a skill that has none tries
    // again.
    if (unit_ || !getEntity()) return;
    const SkillInfo* row = getDBInfo();
    if (!row) return logWarning("skill {} is not in the table", getID());
    package_ = row->sourcePackage;
    unit_ = addChild(engine::create<SkillFactoryUnit>(*this, skills().getPackage(package_)));
    if (!unit_) return;
    // A skill that is built again after a cleanup may still hang on its owner.
    if (!parent()) getEntity()->addChild(engine::Ref<Node>(this));

    // What its events will need is loaded now, not in the middle of a fight.
    if (const FrameAnimSequenceInfo* sequence = unit_->getFrameAnimSequenceInfo(row->animation)) {
        for (const FrmAnmSubSeqInfo& event : sequence->subSeqs) {
            // The result is not needed here: asking for the package is what puts it in the
            // manager's store.
            if (namesSequence(event)) packageWith(event.unitName);
            if (FrameEvent{event.callbackID} == FrameEvent::Sound) music().preloadEffects(event.unitName);
        }
    }
}

const FrameAnimationUnit* SkillFactory::packageWith(std::string_view sequence) const {
    // A sequence that the unit lacks is looked for in the companion package: for a package "hero"
    // that is "hero_1".
    return skills().getPackage(unit_->hasSequence(sequence) ? package_ : package_ + "_1");
}

bool SkillFactory::runSkill() {
    createSkillUnit();
    DynamicEntity* owner = getEntity();
    const SkillInfo* row = getDBInfo();
    // The unit begins last, because that already shows it. If any condition fails, the owner is
    // still untouched and his body visible.
    if (!owner || !row || !unit_ || !unit_->begin(row->animation, owner->isFlipped())) return false;

    owner->getFrameAnimationUnit()->setVisible(false);
    owner->setIsMovableInSkill(unit_->getCurFrameAnimSequenceInfo()->movable);
    // A negative step counts as 0, so a skill does not push its owner backwards.
    owner->setPosition(owner->position() + turned(Vec2{std::max(row->forwardStep, 0), 0}, facing()));
    return running_ = true;
}

void SkillFactory::finishedSkill() {
    // Only the first call after a run does the work, so ending an idle skill is harmless. A
    // running skill has a unit, which is why the next line needs no check.
    if (!std::exchange(running_, false)) return;
    unit_->halt();
    if (bound_) {
        bound_->stopCurrentAnimation();
        bound_->stopAllActions();
        bound_->setVisible(false);
    }
    // The owner may have gone while the skill ran.
    if (DynamicEntity* owner = getEntity()) {
        owner->getFrameAnimationUnit()->setVisible(true);
        owner->setIsMovableInSkill(false);
        owner->setMoveRateInSkill(1);
        owner->standOnGuard();
    }
}

void SkillFactory::cleanupAllUnitsAndRes() {
    // Finishing comes first because it still uses the unit and the bound animation. Both pointers
    // are cleared before the children go, and a null unit lets createSkillUnit build anew.
    finishedSkill();
    unit_ = nullptr;
    bound_ = nullptr;
    removeAllChildren();
}

void SkillFactory::onFrameEvent(const FrmAnmSubSeqInfo& event) {
    DynamicEntity* owner = getEntity();
    if (!owner) return;
    switch (FrameEvent{event.callbackID}) {
        case FrameEvent::Move:
            // The owner, or the bound animation that the event names.
            if (event.unitName.empty()) return changePositionOrMoveAction(event, *owner);
            // A named move is dropped while nothing has been bound yet.
            if (bound_) changePositionOrMoveAction(event, *bound_);
            return;
        case FrameEvent::Bind: return playBindAnm(event.unitName);
        case FrameEvent::Show: return unit_->setVisible(true);
        case FrameEvent::Hide: return unit_->setVisible(false);
        case FrameEvent::Projectile:
        case FrameEvent::Missile: return shoot(event);
        case FrameEvent::SkillCallStart: return owner->startSkillCall();
        case FrameEvent::SkillCallEnd: return owner->endSkillCall();
        case FrameEvent::Sound: music().playSoundWithFile(event.unitName); return;
        // Attacks, finishers, zooms and changes of pace are handled alike for all skills.
        default: return Skill::onFrameEvent(event);
    }
}

void SkillFactory::playBindAnm(std::string_view sequence) {
    if (sequence.empty()) return;
    if (!bound_) bound_ = addChild(engine::create<FrameAnimationUnit>(), 0, kBoundAnimationTag);
    // The one bound unit is reused for later sequences, and a package is copied into it only when
    // it lacks the sequence asked for.
    if (!bound_->hasSequence(sequence)) copyPackage(packageWith(sequence), *bound_);
    bound_->stopCurrentAnimation();
    // A sequence that cannot be played leaves the bound animation hidden.
    bound_->setVisible(bound_->playAnimation(sequence, facing() == EntityFaceType::Left));
}

void SkillFactory::shoot(const FrmAnmSubSeqInfo& event) {
    if (event.unitName.empty()) return;
    const auto projectile = engine::create<SpecialSkill>(getEntity(), getID(), packageWith(event.unitName), event);
    if (projectile) projectile->runSkill();
}

}  // namespace oblin::Skills
