/*
 * A state machine that makes one decision for each call of getAI(). From Search it becomes Ready
 * when a target comes near; from there it waits, wanders or picks a skill and chases, and a chase
 * that gets in range leads to InRange, Attack and Ready again. current_ is where the monster is
 * taken to stand and next_ where the last decision sends it; a later decision starts from next_,
 * unless updateObjPos() has set both.
 */
#include "world/ai/AIProcess.h"

#include "base/Chance.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "world/entity/EntityTypes.h"

namespace oblin {
namespace {

constexpr std::int64_t kMillisecondsBetweenMoves = 100;

int whole(float value) {
    return static_cast<int>(value);
}

Vec2 pointOf(const str_ai_info& info) {
    return {info.x, info.y};
}

}  // namespace

void AIProcess::init(const str_ai_property& property) {
    property_ = property;
    updateObjPos(property.position);
    // The timer starts here, so a first search within 100 ms of this gives None.
    setMoveTime();
}

void AIProcess::removeTarget(int id) {
    auto& targets = property_.targets;
    const auto end = std::ranges::find(targets, 0);
    // The mark is not 0, since 0 ends the list: in 7, 8, 9 a removed 8 leaves 9 to be found by a
    // later removal.
    if (const auto slot = std::find(targets.begin(), end, id); slot != end) *slot = str_ai_property::kRemovedTarget;
}

AICode AIProcess::getAI(str_ai_info& out) {
    switch (state_) {
        case AICode::Wait:
        case AICode::Ready:
        case AICode::Wander: return decideFreely(out);
        case AICode::Search: return search(out);
        case AICode::Chase: current_ = next_; return chase(AICode::Wander, out);
        // InRange was reported by the call before; this one sends the skill that was chosen when
        // the chase began.
        case AICode::InRange: out = {current_.x, current_.y, skill_}; return state_ = AICode::Attack;
        case AICode::Attack: return stay(AICode::Ready, out);
        default: state_ = AICode::Search; return AICode::Wander;
    }
}

AICode AIProcess::decideFreely(str_ai_info& out) {
    current_ = next_;
    // One roll settles all three choices. With attackChance 30 and waitChance 20, 0 to 29 attacks,
    // 30 to 49 waits and 50 to 99 wanders. Waiting needs no turn; the other two give None, with
    // the state unchanged, until the move timer allows one.
    const int roll = Chance::below(100);
    const bool attacks = roll < property_.attackChance;
    if (!attacks && roll < property_.attackChance + property_.waitChance) return stay(AICode::Wait, out);
    if (!takeTurn()) return AICode::None;
    if (!attacks) {
        state_ = AICode::Wander;
        return goTo(action_onidle(), AICode::Wander, out);
    }
    // The skill comes before the chase, because its reach decides where the chase ends.
    chooseSkill();
    target_ = getNearestTarget().id;
    return chase(AICode::Chase, out);
}

AICode AIProcess::search(str_ai_info& out) {
    if (!takeTurn()) return AICode::None;
    current_ = next_;
    const int nearest = getNearestTarget().distance;
    // getNearestTarget() gives distance 0 when there is no target, so 0 must not raise the alarm.
    if (nearest > 0 && nearest < property_.alarmRadius) return stay(AICode::Ready, out);
    return goTo(action_onidle(), AICode::Wander, out);
}

AICode AIProcess::chase(AICode code, str_ai_info& out) {
    if (!inRange(target_, skill_)) {
        state_ = AICode::Chase;
        return goTo(getFinalPos(getPosition(target_)), code, out);
    }
    stay(AICode::InRange, out);
    if (moveDirection_ != targetDirection_) {
        targetDirection_ = -1;
        out.z = 1;
    }
    return AICode::InRange;
}

AICode AIProcess::goTo(const str_ai_info& point, AICode code, str_ai_info& out) {
    // A purely vertical move keeps the former direction.
    if (point.x != current_.x) moveDirection_ = point.x > current_.x ? 1 : -1;
    next_ = out = point;
    return code;
}

AICode AIProcess::stay(AICode state, str_ai_info& out) {
    out = current_;
    return state_ = state;
}

bool AIProcess::takeTurn() {
    // A refused turn leaves the timer alone, so asking every frame does not put the next turn off.
    if (getDifferTime() < kMillisecondsBetweenMoves) return false;
    setMoveTime();
    return true;
}

void AIProcess::setMoveTime() {
    moveTime_ = Clock::milliseconds();
}

std::int64_t AIProcess::getDifferTime() const {
    return Clock::milliseconds() - moveTime_;
}

int AIProcess::chooseSkill() {
    const std::int64_t now = Clock::seconds();
    if (Chance::below(100) < property_.skillChance) {
        // Slots are tried in order, so an earlier skill goes first whenever it is ready. The
        // cool-down runs from the choice, not from the blow: a skill of 8 seconds chosen at second
        // 100 is passed over until 108.
        for (std::size_t slot = 0; slot < lastUse_.size(); ++slot) {
            const auto& [skillId, coolDown] = property_.skills[slot];
            if (skillId <= 0 || now - lastUse_[slot] < coolDown) continue;
            lastUse_[slot] = now;
            return skill_ = skillId;
        }
    }
    return skill_ = property_.normalSkill;
}

AIProcess::Target AIProcess::getNearestTarget() const {
    Target nearest;
    for (const int id : property_.targets) {
        if (id <= 0) continue;
        const str_ai_info position = getPosition(id);
        const int away = whole(distance(pointOf(current_), pointOf(position)));
        if (nearest.distance == 0 || away < nearest.distance) nearest = {id, away, position};
    }
    return nearest;
}

// Besides answering, this sets targetDirection_, which chase() compares right after. The reach is
// given for looking right, so it is turned to the target's side and moved to the monster before it
// is tested against the body.
bool AIProcess::inRange(int targetId, int skillId) {
    const auto target = senses_.look(targetId);
    if (!target) return false;
    targetDirection_ = getNearestTarget().position.x < current_.x ? -1 : 1;
    const str_ai_range reach = getSkillInfo(skillId);
    const Rect ahead{reach.minX, reach.minY, std::abs(reach.maxX - reach.minX), std::abs(reach.maxY - reach.minY)};
    const EntityFaceType face = targetDirection_ < 0 ? EntityFaceType::Left : EntityFaceType::Right;
    return turned(ahead, face).moved(pointOf(current_)).intersects(target->body);
}

str_ai_info AIProcess::getFinalPos(const str_ai_info& target) {
    targetDirection_ = target.x < current_.x ? -1 : 1;
    const str_ai_range reach = getSkillInfo(skill_);
    const int nearEnd = current_.x + targetDirection_ * reach.minX;
    const int farEnd = current_.x + targetDirection_ * reach.maxX;
    const bool withinReach = target.x >= std::min(nearEnd, farEnd) && target.x <= std::max(nearEnd, farEnd);

    // Sideways the step brings the target just to the far end of the reach: from x 100 with a
    // reach of 50 to 150, a target at 400 asks for a step of 150. Upward it brings the middle of
    // the reach level with the target.
    Vec2 step{withinReach ? 0 : target.x - farEnd, target.y - current_.y - (reach.maxY + reach.minY) / 2};
    const float longest = std::max(static_cast<float>(property_.pathTime) * property_.speed / 1000, 0.f);
    // Cuts the length and keeps the direction: 500 ms at speed 120 allow 60 points.
    if (step.length() > longest) step = step.normalized() * longest;

    const AIBox& box = property_.box;
    // A chase step is not held back by the move timer but restarts it, so a search or free move
    // afterwards waits its full time.
    setMoveTime();
    next_ = {std::max(0, std::min(current_.x + whole(step.x), box.left + box.width)),
             std::max(0, std::min(current_.y + whole(step.y), box.height))};
    logDebug("monster {} at ({}, {}) steps toward ({}, {}) with skill {} to ({}, {})", property_.ownerId, current_.x,
             current_.y, target.x, target.y, skill_, next_.x, next_.y);
    return next_;
}

str_ai_info AIProcess::action_onidle() const {
    // A box with left 200 and width 100 gives x from 200 to 299.
    return {Chance::below(property_.box.width) + property_.box.left, Chance::below(property_.box.height)};
}

str_ai_info AIProcess::getPosition(int entityId) const {
    const auto seen = senses_.look(entityId);
    return seen ? str_ai_info{whole(seen->position.x), whole(seen->position.y)} : str_ai_info{};
}

str_ai_range AIProcess::getSkillInfo(int skillId) const {
    const Rect reach = senses_.reachOf(skillId);
    // The record lists the far edges first: a reach from x 20 with width 80 gives maxX 100 and
    // minX 20.
    return {whole(reach.right()), whole(reach.top()), whole(reach.x), whole(reach.y)};
}

}  // namespace oblin
