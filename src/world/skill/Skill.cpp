/*
 * Turns the events of a skill's animation into attack areas, blows, map effects and movement. An
 * attack event first lays its area on the map, then strikes, and only during that blow does
 * findHit recognise the skill. Moves run as actions on a node, and their end comes back through
 * remoteSkillCallback, which does nothing unless a subclass overrides it.
 */
#include "world/skill/Skill.h"

#include "engine/action/Actions.h"
#include "engine/draw/PropertyList.h"
#include "world/entity/DynamicEntity.h"
#include "world/entity/GameMap.h"
#include "world/skill/SkillFactoryUnit.h"
#include "world/skill/SkillManager.h"

namespace oblin::Skills {
namespace {

constexpr float kShakeAmplitudes[] = {14, 14, 14};
constexpr float kShakeSeconds[] = {0.05f, 0.05f, 0.05f};
constexpr float kLingerSeconds = 0.2f;

// An event moves nothing unless one of its coordinates is above 0.
bool hasPath(const FrmAnmSubSeqInfo& event) {
    // An event whose only coordinate is an end x of -80 therefore has no path.
    return std::max({event.startX, event.startY, event.endX, event.endY}) > 0;
}

}  // namespace

Skill::Skill(DynamicEntity* entity, int id) : entity_(entity), id_(id) {}

void Skill::setEntity(DynamicEntity* entity) {
    entity_ = entity;
}

const SkillInfo* Skill::getDBInfo() const {
    return skills().getDBSkillInfo(id_);
}

EntityFaceType Skill::facing() const {
    return entity_ ? entity_->getFaceDirection() : EntityFaceType::Right;
}

void Skill::updateAttackRanges() {
    // Without a table row or an owner the former ranges stay as they are.
    if (const SkillInfo* row = getDBInfo(); row && entity_) setAttackRect(row->attackRect);
}

void Skill::setAttackRect(const Rect& area) {
    // This is a snapshot of the owner's position and facing: the ranges do not follow him if he
    // moves later. The owner must be there.
    attackRanges_.assign(1, turned(area, facing()).moved(entity_->position()));
}

void Skill::onFrameEvent(const FrmAnmSubSeqInfo& event) {
    switch (FrameEvent{event.callbackID}) {
        case FrameEvent::Attack:
        case FrameEvent::Finisher:
            setAttackRect({event.x, event.y, event.w, event.h});
            strike(event);
            break;
        case FrameEvent::Zoom: {
            // The event's time is the direction, and its name a point that holds the duration and the scale.
            const Vec2 zoom = engine::parsePoint(event.unitName);
            scaleMap(event.moveTime, zoom.x, zoom.y);
            break;
        }
        case FrameEvent::Pace:
            // The event's time is the wanted frame delay, so a delay of 0.1 with a time of 0.2
            // gives speed 0.5. A time of 0 cannot be divided by and leaves the speed alone.
            if (event.moveTime > 0) {
                unit_->setCurrentAnimationSpeed(unit_->getCurFrameAnimSequenceInfo()->frameDelay / event.moveTime);
            }
            break;
        default: break;
    }
}

void Skill::strike(const FrmAnmSubSeqInfo& event) {
    DynamicEntity* owner = entity_;
    if (!owner) return;
    // With three passes, a finisher strikes in the first two without touching the effect set
    // before, and sets its own in the third, when no pass is left.
    const bool savesItsEffect = FrameEvent{event.callbackID} == FrameEvent::Finisher && unit_->hasPassesLeft();
    if (!savesItsEffect) setEffect(AttackEffect{event.effect});

    // The flag and the current skill id are both set before the blow, because findHit asks for the
    // attacker's current skill and accepts it only while the flag is up. Whatever needs to know
    // the striking skill has to ask within this call.
    attacking_ = true;
    owner->setCurrentSkillID(id_);
    sendAttack();
    attacking_ = false;

    if (event.shake != 0) shakeScreen(event.shake);
}

void Skill::sendAttack() {
    entity_->sendAttack();
    ++attackCount_;
}

void Skill::shakeScreen(int /*strength*/) {
    if (GameMap* map = GameMap::current()) map->shakes(kShakeAmplitudes, kShakeSeconds);
}

void Skill::scaleMap(float direction, float duration, float scale) {
    if (GameMap* map = GameMap::current()) map->scaleMap(static_cast<int>(direction), duration, scale);
}

void Skill::changePositionOrMoveAction(const FrmAnmSubSeqInfo& event, engine::Node& node) {
    if (!hasPath(event)) return;
    const Vec2 start = turned(Vec2{event.startX, event.startY}, facing());
    // The bound animation moves within the skill, from the skill's origin.
    const Vec2 from = node.tag() == kBoundAnimationTag ? Vec2{} : node.position();
    // Any kind but a move is put on its start first and then set off. A move with an end ignores
    // its start and goes from where the node is.
    if (FrameEvent{event.callbackID} != FrameEvent::Move) {
        node.setPosition(from + start);
    } else if (event.endX == 0 && event.endY == 0) {
        // A move with start x 50 and no end jumps there at once. No action runs, so
        // remoteSkillCallback is not called.
        return node.setPosition(from + start);
    }
    startMoveAction(event, node);
}

void Skill::startMoveAction(const FrmAnmSubSeqInfo& event, engine::Node& node) {
    if (node.tag() == kBoundAnimationTag) node.setPosition({});
    // The end x is a distance, not a place, and the end y plays no part here.
    engine::ActionPtr move = act::moveBy(event.moveTime, turned(Vec2{event.endX, 0}, facing()));
    // A plain projectile flies at one speed.
    if (event.effect == 0 && FrameEvent{event.callbackID} != FrameEvent::Projectile) move = act::sineInOut(move);
    // The node may be the owner, whose actions can outlast the skill, so the last step must not
    // rely on the skill still being there.
    const engine::Weak<Skill> self(this);
    node.run(act::sequence({move, act::delay(kLingerSeconds), act::call([self] {
                                if (Skill* skill = self.get()) skill->remoteSkillCallback();
                            })}));
}

bool intersectsRect(const std::vector<Rect>& ranges, const Rect& rect) {
    return std::ranges::any_of(ranges, [&](const Rect& range) { return range.intersects(rect); });
}

Skill* findHit(const DynamicEntity& attacker, const Rect& area) {
    Skill* skill = attacker.getCurrentSkill();
    return skill && skill->isAttacking() && intersectsRect(skill->getAttackRanges(), area) ? skill : nullptr;
}

}  // namespace oblin::Skills
