/*
 * Each state starts a behaviour in execute() and waits in onMessage() for the message that ends
 * it. Poses end with AnimationEnded, slides and falls with MonsterLanded. Sideways motion runs on
 * the monster and height on its body unit, so the two can overlap and end apart. A living monster
 * goes back to Ready, from the heavier throws by way of LieDown and StandUp; a dead one goes
 * through LieDown to Dead, which takes it out of the entity manager.
 */
#include "world/entity/MonsterStates.h"

#include "core/GlobalManager.h"
#include "engine/action/Actions.h"
#include "model/skill/SkillInfo.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "ui/layout/Pictures.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/entity/Throws.h"

namespace oblin {
namespace {

using Action = EntityActionType;

// Seconds: the least time a hit back takes, and the time of a flinch whose constants are too
// small.
constexpr float kShortestPush = 0.35f;
constexpr int kShortestStagger = 20;
constexpr int kDefaultHitBack = 100;
constexpr float kLyingSeconds = 0.5f;
constexpr Frames kDeathBurst{"tb_804", "804", 0, 6, 0.12f};

const FightArgc& motions() {
    return globals().getFightArgc();
}

// The monster drops what it was doing, and decides nothing until it is ready again.
void beginReeling(Monster& monster, Action action) {
    monster.interrupt();
    monster.stopAllActions();
    monster.setPassitiveState(true);
    monster.setEntityActionType(action);
}

// Ends a reaction on its cue: the living get ready, the dead lie down. Any other message gives
// false and is left to the monster itself.
bool recoverOn(MessageId cue, Monster& monster, const Message& message) {
    if (message.id != cue) return false;
    monster.isDead() ? monster.enterState<MonsterStateLieDown>() : monster.enterState<MonsterStateReady>();
    return true;
}

float hitBackLength(const Monster& monster, const SkillInfo* blow) {
    if (!blow) return kDefaultHitBack;
    // One that stands right next to the hero is pushed further, so that it ends up as far away as the others.
    const Player* hero = entities().getMe();
    // With a correction of 80 and a length of 120, a hero 50 away gives a push of 200 and one 100
    // away gives 120. In that second case a length below 1 becomes 100.
    if (hero && std::abs(hero->x() - monster.x()) <= static_cast<float>(blow->hitBackCorrection)) {
        return static_cast<float>(blow->hitBackCorrection + blow->hitBackLength);
    }
    return static_cast<float>(blow->hitBackLength < 1 ? kDefaultHitBack : blow->hitBackLength);
}

}  // namespace

void MonsterStateReady::execute(Monster& monster) {
    monster.setPassitiveState(false);
    monster.stopAllActions();
    monster.setEntityActionType(Action::Ready);
    monster.faceHero();
    monster.playPose(pose::kGuard);
    // A lift moves the body unit and not the monster, so an interrupted one would leave the body
    // hanging in the air.
    monster.getFrameAnimationUnit()->setY(0);
}

void MonsterStateMove::execute(Monster& monster) {
    monster.aiMoveToTarget();
}

void MonsterStateAttack::execute(Monster& monster) {
    monster.stopAnimation();
    monster.setPassitiveState(false);
    monster.stopAllActions();
    if (monster.facesHeroOnAttack()) monster.faceHero();
    monster.runSkill(monster.getCurrentSkillID());
}

bool MonsterStateAttack::onMessage(Monster& monster, const Message& message) {
    if (message.id != MessageId::AnimationEnded) return false;
    // The skill is finished before the next decision. Offline that decision is taken at once and
    // does not wait for the next frame.
    monster.finishRunningSkill();
    if (!monster.isOnline()) monster.logic();
    return true;
}

void MonsterStateBeaten::execute(Monster& monster) {
    beginReeling(monster, Action::Beaten);
    monster.playPose(pose::kHurt);
    // Both constants must be too small before either is replaced: 0.1 s and 5 units become 0.35 s
    // and 20, but 0.1 s and 30 units stay as they are.
    const bool tooSlight = motions().beatenTime < kShortestPush && motions().beatenLen < kShortestStagger;
    const auto length = static_cast<float>(tooSlight ? kShortestStagger : motions().beatenLen);
    monster.run(act::moveBy(tooSlight ? kShortestPush : motions().beatenTime, monster.away(length)));
}

bool MonsterStateBeaten::onMessage(Monster& monster, const Message& message) {
    // For a dead monster the message's own id is the cue, so whatever arrives first lays it down;
    // a living one waits for the end of its pose.
    return recoverOn(monster.isDead() ? message.id : MessageId::AnimationEnded, monster, message);
}

void MonsterStateHitBack::execute(Monster& monster) {
    beginReeling(monster, Action::HitBack);
    monster.playPose(pose::kHurt);
    const SkillInfo* blow = monster.getEnemySkillInfo();
    const float length = hitBackLength(monster, blow);
    const float seconds =
        blow && blow->hitBackSpeed > 0 ? std::abs(length) / static_cast<float>(blow->hitBackSpeed) : 0;
    // The speed sets the time, with a floor: 200 units at 400 a second take 0.5 s, while 100 units
    // would take 0.25 s and are stretched to 0.35 s. A missing skill or speed gives the floor as
    // well.
    slideAway(monster, length, std::max(seconds, kShortestPush), 0.001f);
}

bool MonsterStateHitBack::onMessage(Monster& monster, const Message& message) {
    return recoverOn(MessageId::MonsterLanded, monster, message);
}

void MonsterStateHitFly::execute(Monster& monster) {
    beginReeling(monster, Action::HitFly);
    monster.playPose(pose::kFall);
    liftBody(monster, static_cast<float>(motions().flyHeight), motions().flyTime);
    // The way back lasts as long as the rise and the fall together, so the monster drifts until it
    // lands.
    monster.run(
        act::moveBy(motions().flyTime + motions().downTime, monster.away(static_cast<float>(motions().flyLen))));
}

bool MonsterStateHitFly::onMessage(Monster& monster, const Message& message) {
    if (message.id != MessageId::MonsterLanded) return false;
    monster.enterState<MonsterStateLieDown>();
    return true;
}

void MonsterStateHitFloat::execute(Monster& monster) {
    if (monster.isDoing(Action::Dead)) return;
    beginReeling(monster, Action::HitFloat);
    // One already in the air is raised by the additional height and does not flinch again.
    const bool juggled = monster.isFloating();
    if (!juggled) flinchQuickly(monster);
    const int rise = juggled ? motions().floatAddHeight : motions().floatHeight;
    liftBody(monster, static_cast<float>(rise), motions().flyTime, motions().floatTime);
}

bool MonsterStateHitFloat::onMessage(Monster& monster, const Message& message) {
    if (message.id != MessageId::MonsterLanded) return false;
    if (monster.isDead()) {
        // A body that is lying already is left alone, so that its fall does not start over.
        if (!monster.isDoing(Action::LieDown)) monster.enterState<MonsterStateLieDown>();
        return true;
    }
    const float height = monster.getFrameAnimationUnit()->y() + static_cast<float>(motions().flyHeight);
    const float fall = std::min(motions().downTime, height / kFallSpeed);
    // The push starts before the lie-down is asked for, and lying down does not stop it. Asking by
    // message leads through changeLieDownState(), which also records the fall.
    monster.run(act::sineOut(act::moveBy(fall + motions().flyTime, monster.away(180))));
    monster.sendToSelf(MessageId::MonsterLieDown);
    return true;
}

void MonsterStateLieDown::execute(Monster& monster) {
    if (monster.isDoing(Action::Dead)) return;
    // A throw's sideways motion goes on.
    monster.interrupt();
    monster.setPassitiveState(true);
    monster.setColor(kBlack);
    monster.setEntityActionType(Action::LieDown);
    monster.playPose(pose::kFall);
    // A low body falls for a shorter time, a high one for downTime at most. One knocked off its
    // feet has no such height to go by and takes the full downTime, with a push of 50.
    float seconds = std::min(motions().downTime, monster.getFrameAnimationUnit()->y() / kFallSpeed);
    if (knockOffFeet(monster)) {
        seconds = motions().downTime;
        monster.run(act::moveBy(seconds, monster.away(50)));
    }
    dropBody(monster, seconds, 0.1f);
}

bool MonsterStateLieDown::onMessage(Monster& monster, const Message& message) {
    if (message.id != MessageId::MonsterLanded) return false;
    if (!monster.isDead()) {
        // While it lies it cannot be beaten. The message that ends this carries no extra, which
        // counts as true.
        monster.setBeatable(false);
        monster.sendToSelf(MessageId::MonsterBeatable, monster.getEntityInfo().recovery);
        monster.sendToSelf(MessageId::MonsterStandUp, kLyingSeconds);
    } else if (monster.getFrameAnimationUnit()->y() < 3) {
        // Only a body less than 3 above the ground goes on to Dead; a higher one lies down again
        // to fall the rest.
        monster.enterState<MonsterStateDead>();
    } else {
        monster.enterState<MonsterStateLieDown>();
    }
    return true;
}

void MonsterStateStandUp::execute(Monster& monster) {
    monster.finishRunningSkill();
    monster.stopAllActions();
    monster.stopAnimation();
    monster.setPassitiveState(true);
    monster.playPose(pose::kRise);
    monster.setEntityActionType(Action::StandUp);
}

bool MonsterStateStandUp::onMessage(Monster& monster, const Message& message) {
    return recoverOn(MessageId::AnimationEnded, monster, message);
}

void MonsterStateDeadLieDown::execute(Monster& monster) {
    beginReeling(monster, Action::LieDown);
    monster.playPose(pose::kFall);
    monster.run(act::moveBy(motions().deadFlyTime, monster.away(static_cast<float>(motions().deadFlyLen))));
    // The body rises, drops to its origin and rests there, and the call at the end sends the
    // message that leads to Dead.
    monster.getFrameAnimationUnit()->run(act::sequence({
        act::sineOut(act::moveBy(motions().deadFlyTime, {0, motions().deadFlyHeight})),
        act::sineIn(act::moveTo(motions().deadFlyDownTime, {})),
        act::delay(motions().deadFlyDownStopTime),
        act::call([&monster] { monster.lieDownFlyToDeadCallback(); }),
    }));
}

bool MonsterStateDeadLieDown::onMessage(Monster& monster, const Message& message) {
    if (message.id != MessageId::MonsterDeathFlightEnded) return false;
    monster.enterState<MonsterStateDead>();
    return true;
}

void MonsterStateDead::preload() {
    // The burst is built only to have its frames ready; the action itself is dropped.
    playFrames(kDeathBurst);
}

void MonsterStateDead::execute(Monster& monster) {
    beginReeling(monster, Action::Dead);
    if (engine::Sprite* shadow = monster.getShadowSprite()) shadow->setVisible(false);
    // After 0.3 s and the burst, the landing callback is used as the cue for removal, since
    // MonsterLanded is what this state waits for.
    monster.getFrameAnimationUnit()->run(act::sequence(
        {act::delay(0.3f), playFrames(kDeathBurst), act::call([&monster] { monster.landingCallback(); })}));
}

bool MonsterStateDead::onMessage(Monster& monster, const Message& message) {
    if (message.id != MessageId::MonsterLanded) return false;
    monster.setVisible(false);
    // Machines are monsters in code but have an entity type of their own, so the id is removed
    // under both.
    entities().removeEntityFromTypeAndID(EntityType::Monster, monster.getID());
    entities().removeEntityFromTypeAndID(EntityType::Machine, monster.getID());
    return false;
}

}  // namespace oblin
