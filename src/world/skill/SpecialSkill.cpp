#include "world/skill/SpecialSkill.h"

#include "engine/action/Actions.h"
#include "world/entity/DynamicEntity.h"
#include "world/entity/GameMap.h"
#include "world/skill/SkillFactoryUnit.h"
#include "world/skill/SkillManager.h"

namespace oblin::Skills {
namespace {

constexpr float kLingerSeconds = 0.2f;

}  // namespace

SpecialSkill::SpecialSkill(DynamicEntity* entity, int id, const FrameAnimationUnit* package,
                           const FrmAnmSubSeqInfo& launch)
    : Skill(entity, id), package_(package), launch_(launch), direction_(Skill::facing()) {}

bool SpecialSkill::init() {
    unit_ = addChild(engine::create<SkillFactoryUnit>(*this, package_));
    return unit_ != nullptr;
}

bool SpecialSkill::runSkill() {
    const DynamicEntity* owner = getEntity();
    GameMap* map = GameMap::current();
    if (!owner || !map || !unit_->begin(launch_.unitName, direction_ == EntityFaceType::Left)) return false;

    skills().addSpecialSkill(owner->getID(), this);
    map->mapLayer().addChild(engine::Ref<Node>(this), owner->z() + 1);
    setPosition(owner->position());
    if (hasPath(launch_)) {
        setPosition(position() + turned(Vec2{launch_.startX, launch_.startY}, direction_));
        run(act::sequence({glide(launch_, isRemote() && launch_.effect == 0), act::delay(kLingerSeconds),
                           act::call([this] { finishedSkill(); })}));
    }
    return running_ = true;
}

void SpecialSkill::setAttackRect(const Rect& area) {
    const Vec2 anchor = unit_->anchor();
    const Rect around{-anchor.x * area.width, -anchor.y * area.height, area.width, area.height};
    attackRanges_.assign(1, turned(around, direction_).moved(position()));
}

void SpecialSkill::finishedRemoteSkill() {
    if (!isRemote() || !std::exchange(running_, false)) return;
    unit_->halt();
    // The attack that is being sent still needs to find it.
    after(0, [this] { finishedSkill(); });
}

void SpecialSkill::cleanupAllUnitsAndRes() {
    running_ = false;
    unit_->halt();
    removeFromParent();
    skills().removeSpecialSkill(this);
}

}  // namespace oblin::Skills
