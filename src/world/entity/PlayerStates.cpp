/*
 * Gives each state its pose and movement on entry, and decides on later messages which state
 * follows. Light hits end with their animation, while thrown players hold the last frame until
 * PlayerLanded arrives. A throw or a float leads to lying down, and from there a living player
 * stands up and is ready again, while a dead one stays down. The states keep no data of their own:
 * what they need is read from the player.
 */
#include "world/entity/PlayerStates.h"

#include "core/GlobalManager.h"
#include "engine/action/Actions.h"
#include "model/skill/SkillInfo.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/entity/Player.h"
#include "world/entity/Throws.h"

namespace oblin {
namespace {

using Action = EntityActionType;

constexpr float kThrowHeight = 200;
constexpr float kThrowSeconds = 0.3f;
constexpr float kFloorSeconds = 0.1f;

// Ends what the player was doing before the new action is set, so no earlier movement runs on into
// the new state. Lying down and standing up do without it.
void begin(Player& player, Action action) {
    player.interrupt();
    player.stopAllActions();
    player.setColor(kBlack);
    player.setEntityActionType(action);
}

// For the states that hold their last frame and wait for the landing.
bool awaitLanding(Player& player, const Message& message, auto onLanding) {
    // The end of the animation only freezes the figure; the next state waits for the landing.
    switch (message.id) {
        case MessageId::AnimationEnded: player.stopAnimation(); return true;
        case MessageId::PlayerLanded: onLanding(); return true;
        default: return false;
    }
}

bool recoverAtAnimationEnd(Player& player, const Message& message) {
    if (message.id != MessageId::AnimationEnded) return false;
    // Death is checked when the animation ends, so a player who died meanwhile lies down instead
    // of going on guard.
    player.isDead() ? player.enterState<PlayerStateLieDown>() : player.enterState<PlayerStateReady>();
    return true;
}

}  // namespace

void PlayerStateReady::execute(Player& player) {
    // Entering the state twice must not restart the pose.
    if (player.isDoing(Action::Ready)) return;
    begin(player, Action::Ready);
    player.playPose(globals().inCity ? pose::kStand : pose::kGuard);
    // A lift that was cut short would leave the body hanging above its shadow.
    player.getFrameAnimationUnit()->setY(0);
}

void PlayerStateMove::execute(Player& player) {
    begin(player, Action::Walk);
    player.playPose(pose::kWalk);
}

void PlayerStateBeaten::execute(Player& player) {
    begin(player, Action::Beaten);
    player.playPose(pose::kHurt);
    player.setPosition(player.position() + player.away(20));
}

bool PlayerStateBeaten::onMessage(Player& player, const Message& message) {
    return recoverAtAnimationEnd(player, message);
}

void PlayerStateHitBack::execute(Player& player) {
    begin(player, Action::HitBack);
    player.playPose(pose::kHurt);
    const SkillInfo* blow = player.getEnemySkillInfo();
    // Uses the skill's own length if it is known and positive, otherwise 100, so the player is
    // pushed in either case.
    slideAway(player, static_cast<float>(blow && blow->hitBackLength > 0 ? blow->hitBackLength : 100), 0.3f, 0.1f);
}

bool PlayerStateHitBack::onMessage(Player& player, const Message& message) {
    return awaitLanding(player, message, [&] {
        player.isDead() ? player.enterState<PlayerStateDead>() : player.enterState<PlayerStateReady>();
    });
}

void PlayerStateHitFly::execute(Player& player) {
    begin(player, Action::HitFly);
    player.playPose(pose::kThrown);
    liftBody(player, kThrowHeight, kThrowSeconds);
    player.run(act::moveBy(0.4f, player.away(250)));
}

bool PlayerStateHitFly::onMessage(Player& player, const Message& message) {
    return awaitLanding(player, message, [&] { player.enterState<PlayerStateLieDown>(); });
}

void PlayerStateHitFloat::execute(Player& player) {
    begin(player, Action::HitFloat);
    // A player already in the air is lifted again without a second flinch.
    if (!player.isFloating()) flinchQuickly(player);
    liftBody(player, 30, 0.3f, 0.25f);
}

bool PlayerStateHitFloat::onMessage(Player& player, const Message& message) {
    return awaitLanding(player, message, [&] {
        FrameAnimationUnit& body = *player.getFrameAnimationUnit();
        // The time to fall from the top of the throw, at most 0.1 s. It lengthens the push, so the
        // slide goes on while the body drops.
        const float fall = std::min((body.y() + kThrowHeight) / kFallSpeed, kFloorSeconds);
        player.playPose(pose::kFall);
        body.run(act::sineOut(act::moveBy(kThrowSeconds, {0, kThrowHeight})));
        player.run(act::sineOut(act::moveBy(kThrowSeconds + fall, player.away(180))));
        player.sendToSelf(MessageId::PlayerLieDown, kThrowSeconds);
    });
}

// begin is not used, because its stopAllActions would cut off the slide from a float, which may
// still be running when this state is entered.
void PlayerStateLieDown::execute(Player& player) {
    player.interrupt();
    player.setEntityActionType(Action::LieDown);
    // Thrown into the air, the body falls in the pose of the throw.
    if (knockOffFeet(player)) {
        player.playPose(pose::kFall);
        player.run(act::sineOut(act::moveBy(kFloorSeconds, player.away(50))));
    }
    dropBody(player, std::min(player.getFrameAnimationUnit()->y() / kFallSpeed, kFloorSeconds), 0.3f);
}

bool PlayerStateLieDown::onMessage(Player& player, const Message& message) {
    return awaitLanding(player, message, [&] {
        // A dead player stays where he fell. A living one cannot be hit for his recovery time,
        // which runs on while he stands up.
        if (player.isDead()) return player.setEntityActionType(Action::Dead);
        player.stopAnimation();
        player.setBeatable(false);
        player.sendToSelf(MessageId::PlayerBeatable, player.getEntityInfo().recovery);
        player.sendToSelf(MessageId::PlayerStandUp);
    });
}

void PlayerStateStandUp::execute(Player& player) {
    player.finishRunningSkill();
    player.stopAnimation();
    player.setColor(kBlack);
    player.playPose(pose::kRise);
    player.setEntityActionType(Action::StandUp);
}

bool PlayerStateStandUp::onMessage(Player& player, const Message& message) {
    // Other messages are swallowed as well, so nothing else gets a reaction from this state while
    // he rises.
    recoverAtAnimationEnd(player, message);
    return true;
}

void PlayerStateDead::execute(Player& player) {
    begin(player, Action::Dead);
    player.playPose(pose::kFall);
}

bool PlayerStateDead::onMessage(Player& player, const Message& message) {
    if (message.id != MessageId::AnimationEnded) return false;
    player.stopAnimation();
    return true;
}

}  // namespace oblin
