/*
 * Launches a projectile from its owner's place and lets it strike around itself as it flies.
 * runSkill starts the animation, enters the projectile in the manager's list and puts it on the
 * map layer; from then on its frame events drive it. Finishing the skill and the end of the flight
 * both lead to cleanupAllUnitsAndRes, which takes it off the map and out of the list.
 */
#include "world/skill/SpecialSkill.h"

#include "engine/action/Actions.h"
#include "world/entity/DynamicEntity.h"
#include "world/entity/GameMap.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SpecialSkillUnit.h"

namespace oblin::Skills {

// The base class's facing() is named outright because the override would return direction_, which
// has no value yet at this point.
SpecialSkill::SpecialSkill(DynamicEntity* entity, int id, const FrameAnimationUnit* package,
                           const FrmAnmSubSeqInfo& launch)
    : Skill(entity, id), package_(package), launch_(launch), direction_(Skill::facing()) {}

bool SpecialSkill::init() {
    unit_ = addChild(engine::create<SpecialSkillUnit>(*this, package_));
    return unit_ != nullptr;
}

bool SpecialSkill::runSkill() {
    const DynamicEntity* owner = getEntity();
    GameMap* map = GameMap::current();
    // The sequence has to start before anything is registered, so a failed launch leaves the list
    // and the map unchanged.
    if (!owner || !map || !unit_->playSpecialSkill(package_, launch_.unitName, direction_ == EntityFaceType::Left)) {
        return false;
    }

    skills().addSpecialSkill(owner->getID(), this);
    map->mapLayer().addChild(engine::Ref<Node>(this), owner->z() + 1);
    setPosition(owner->position());
    changePositionOrMoveAction(launch_, *this);
    return running_ = true;
}

SpecialSkillUnit& SpecialSkill::unit() const {
    return static_cast<SpecialSkillUnit&>(*unit_);
}

void SpecialSkill::onFrameEvent(const FrmAnmSubSeqInfo& event) {
    switch (FrameEvent{event.callbackID}) {
        case FrameEvent::Attack:
        // The area is worked out anew at each attack event, from the place the projectile has
        // reached by then.
        case FrameEvent::Finisher: setRemoteAttackRect({event.x, event.y, event.w, event.h}); return strike(event);
        case FrameEvent::Zoom:
        case FrameEvent::Pace: return Skill::onFrameEvent(event);
        // Other events do nothing here, not even what the base class would do with them.
        default: return;
    }
}

void SpecialSkill::setAttackRect(const Rect& area) {
    attackRanges_.assign(1, turned(area, direction_).moved(position()));
}

void SpecialSkill::setRemoteAttackRect(const Rect& area) {
    const Vec2 anchor = unit_->anchor();
    // With an anchor of (0.5, 0.5), an area of 80 by 40 starts at (-40, -20), before it is turned
    // and moved to the projectile.
    const Rect around{-anchor.x * area.width, -anchor.y * area.height, area.width, area.height};
    attackRanges_.assign(1, turned(around, direction_).moved(position()));
}

void SpecialSkill::finishedRemoteSkill() {
    // The exchange lets the first call through and turns a repeated one away. A projectile that
    // was not launched by a Missile event flies on.
    if (!isRemote() || !std::exchange(running_, false)) return;
    unit().requestEnd();
    unit_->halt();
    // The attack that is being sent still needs to find it.
    after(0, [this] { unit().skillEnd(); });
}

void SpecialSkill::remoteSkillCallback() {
    unit().skillEnd();
}

void SpecialSkill::cleanupAllUnitsAndRes() {
    running_ = false;
    unit_->halt();
    removeFromParent();
    // This comes last because the manager's reference can be what keeps this object alive once it
    // has left its parent.
    skills().removeSpecialSkill(this);
}

}  // namespace oblin::Skills
