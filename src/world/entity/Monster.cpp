/*
 * Turns messages into a monster's hits, wounds, falls and walks. A local hit is checked against
 * the attacker's blow, costs life, and then picks a reaction that enters one of the shared states
 * and is recorded as sync codes. In a real-time fight the sync messages replay the same effects
 * through separate paths that record nothing. The state machine holds the current behaviour and
 * gets most messages first; what it leaves is handled here. The walk target, the enemy's skill id
 * and the passive flag are shared with the states.
 */
#include "world/entity/Monster.h"

#include "base/CommonUtils.h"
#include "base/Log.h"
#include "core/GlobalManager.h"
#include "core/notify/NotificationCenterEx.h"
#include "model/tower/ClimbingTower.h"
#include "world/ai/AIProcess.h"
#include "world/entity/BodyUnit.h"
#include "world/entity/EntityManager.h"
#include "world/entity/EntityTopics.h"
#include "world/entity/GameMap.h"
#include "world/entity/HeroClass.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/FollowSpotLayer.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

using Action = EntityActionType;

constexpr int kFirstSkillId = 40'000;
constexpr int kChaseActionTag = 9999;

// Sends a light from the slain monster towards the killer's chest. The start position and the
// speed, which is the whole vector between the two points, are set before the spot starts. It
// takes the higher z of the two, and without a current map nothing happens.
void releaseLightSpot(const Monster& slain, DynamicEntity& killer) {
    GameMap* map = GameMap::current();
    if (!map) return;
    FollowSpotLayer* spot = map->mapLayer().addChild(FollowSpotLayer::create(&killer), std::max(slain.z(), killer.z()));
    if (!spot) return;
    spot->setInitAiPostion(slain.position());
    spot->setInitSpotSpeed(killer.position() + FollowSpotLayer::kChest - slain.position());
    spot->startMoveSpot();
}

}  // namespace

engine::Ref<Monster> Monster::createMonster(ResourceFolder folder, std::string_view name, int id, Vec2 position) {
    return engine::create<Monster>(folder, name, id, position);
}

bool Monster::init(ResourceFolder folder, std::string_view name, int id, Vec2 position) {
    // The shadow and the guard pose come after the body is adopted; when the body does not load,
    // init ends here.
    if (!adoptBody(engine::create<MonsterUnit>(folder, name))) return false;
    createShadow();
    setPosition(position);
    setID(id);
    playPose(pose::kGuard);

    // Its first wound and its death are not to wait for a file.
    preloadHitFeedback();
    MonsterStateDead::preload();
    FollowSpotLayer::preload();
    return true;
}

// The order matters. Sync messages and hits go past the state, so no state can swallow them; the
// rest is offered to the state first, and the cases below serve only what it did not take.
bool Monster::handleMessage(const Message& message) {
    if (isSyncMessage(message.id)) return handleSyncDataMessage(message);
    if (message.id == MessageId::MonsterHit) return checkHit(message.sender);
    if (states_.handleMessage(message)) return true;
    switch (message.id) {
        case MessageId::MonsterStandUp: standUp(); return true;
        case MessageId::MonsterBeatable: setBeatable(message.extraOr(true)); return true;
        case MessageId::MonsterLieDown: changeLieDownState(); return true;
        default: return false;
    }
}

void Monster::standUp() {
    // The battle may have ended it while it lay.
    if (isDoing(Action::Dead)) return;
    enterState<MonsterStateStandUp>();
    recordFacing();
    recordSuffered(SyncCode::StandUp);
    if (!isOnline() && isBoss() && getAIProcess()) getAIProcess()->updateObjStatus(AICode::InRange);
}

void Monster::changeLieDownState() {
    // One already lying is not laid down again, which would restart its fall and record a second
    // code.
    if (isDoing(Action::LieDown, Action::Dead)) return;
    enterState<MonsterStateLieDown>();
    recordFacing();
    recordSuffered(SyncCode::LieDown);
}

void Monster::sendAttack() {
    if (const Player* hero = entities().getMe()) sendMessage(getID(), hero->getID(), MessageId::PlayerHit);
    if (isOnline()) post(kMonsterAttackSent);
}

// ---- Being hit.

bool Monster::checkHit(int attackerId) {
    auto* attacker = entities().getEntityFromID<DynamicEntity>(attackerId);
    if (!attacker) logDebug("monster {} was hit by {}, who is not on the map", getID(), attackerId);
    // The attacker's blow has to reach this monster's rectangle. Without such a blow the answer is
    // false and nothing changes.
    Skills::Skill* blow = attacker ? Skills::findHit(*attacker, getEntityRect()) : nullptr;
    if (!blow) return false;
    const bool byProjectile = blow == skills().getSpecialSkill(attackerId);
    // A boss with a threshold of 0 is steady against every blow; with another threshold
    // entityIsSteady() decides. Other monsters are not steady.
    const bool steady = isBoss() && (getEntityInfo().knockDownThreshold == 0 ||
                                     entityIsSteady(attackerId, blow->getID(), !byProjectile));
    // The blow did reach it, so the answer is true although nothing is suffered.
    if (!canBeHit()) return true;

    // The weight is added before the outcome is known, so a dodged blow counts towards the boss's
    // next throw too.
    if (const SkillInfo* row = blow->getDBInfo(); row && isBoss()) weightTaken_ += row->bossWeight;
    setEnemyID(attackerId);
    // Kept for later: a hit back is recorded together with this id.
    setEnemySkillID(blow->getID());
    calculateHurt(*attacker);
    blow->finishedRemoteSkill();
    showOutcome(*attacker);
    switch (lastHurt().outcome) {
        case HitOutcome::Crit: recordSuffered(SyncCode::Crit); break;
        case HitOutcome::Dodge: recordSuffered(SyncCode::Dodge); break;
        case HitOutcome::Block: recordSuffered(SyncCode::Block); break;
        case HitOutcome::Plain: break;
    }
    // A blow without damage shows its outcome but costs no life and causes no reaction.
    if (lastHurt().damage < 1) {
        if (lastHurt().outcome != HitOutcome::Dodge) logDebug("monster {} took no damage from {}", getID(), attackerId);
        return true;
    }

    hurtBy(*attacker);
    reactToHit(*attacker, blow->getEffect(), steady);
    return true;
}

// Takes the life and tells the others. The AI ends as soon as the monster is dead, but the fall
// and the burst come later, through the reaction that checkHit() starts next.
void Monster::hurtBy(DynamicEntity& attacker) {
    post(kTowerHudEvent, NotifyData(TowerHudEvent::DamageDealt, lastHurt().damage));
    recordFacing();
    recordSuffered(SyncCode::Damage, lastHurt().damage);
    sufferLastHurt(attacker);
    if (!isDead()) return;
    releaseLightSpot(*this, attacker);
    endAI();
}

// The first case that fits wins: casting, machine, boss over its threshold, steady, thrown in
// death, and last the blow's own effect. A casting monster is not interrupted unless the blow
// killed it, and the weight it has taken stays for a later hit.
void Monster::reactToHit(const DynamicEntity& attacker, AttackEffect effect, bool steady) {
    const DynamicEntityInfo& info = getEntityInfo();
    if (isDoing(Action::Cast)) return collapse();
    if (isMachine()) return;

    setFaceDirection(opposite(attacker.getFaceDirection()));
    // With a threshold of 100 and blows of weight 40 the sum goes 40, 80, 120, so the third blow
    // throws the boss. The 20 above the threshold are not carried over.
    if (isBoss() && info.knockDownThreshold > 0 && weightTaken_ >= info.knockDownThreshold) {
        weightTaken_ = 0;
        return react(kThrow);
    }
    if (steady) return collapse();
    // A dead monster may be thrown whatever the blow's effect was; if the rate or its present
    // action does not allow that, the effect decides below.
    if (isDead() && common_utils::match_rate(globals().getFightArgc().deadFlyFactor) &&
        canReact(kThrow, info, getEntityActionType())) {
        return react(kThrow);
    }
    if (const HitReaction* reaction = chooseReaction(effect, info, getEntityActionType())) react(*reaction);
}

// What does not flinch still falls when it is dead.
void Monster::collapse() {
    if (isDead()) changeLieDownState();
}

void Monster::react(const HitReaction& reaction) {
    enterReaction(reaction.action);
    // A plain flinch stays local: neither the facing nor a code is recorded.
    if (reaction.action == Action::Beaten) return;
    recordFacing();
    // The skill id goes ahead of the code, because replaying a hit back needs the skill's length
    // and speed when the state starts.
    if (reaction.action == Action::HitBack) recordSuffered(SyncCode::HitBySkill, getEnemySkillID());
    recordSuffered(reaction.code);
}

// Shared by local hits and replayed ones. It records nothing itself, so that a replay does not
// send the reaction out again.
void Monster::enterReaction(EntityActionType action) {
    switch (action) {
        case Action::HitBack: return enterState<MonsterStateHitBack>();
        case Action::HitFly: return enterState<MonsterStateHitFly>();
        case Action::HitFloat: return enterState<MonsterStateHitFloat>();
        case Action::LieDown: return enterState<MonsterStateLieDown>();
        default: return enterState<MonsterStateBeaten>();
    }
}

// ---- Real-time fights.

bool Monster::handleSyncDataMessage(const Message& message) {
    // Once dead it takes no more sync data; true keeps the message from being tried elsewhere.
    if (isDead()) return true;
    const int number = syncCodeOf(message.id);
    // Numbers from 40000 on are skill ids, not codes: 40001 makes that skill the current one and
    // starts an attack. During a cast only the id is stored.
    if (number >= kFirstSkillId) {
        setCurrentSkillID(number);
        if (!isDoing(Action::Cast)) enterState<MonsterStateAttack>();
        return true;
    }

    noteSyncSender(message);
    const int value = message.extraOr(0);
    switch (const SyncCode code{number}) {
        case SyncCode::Damage: replayDamage(value); break;
        case SyncCode::Crit: replayCrit(message.sender); break;
        case SyncCode::Facing: replayFacing(value); break;
        case SyncCode::HitBySkill: setEnemySkillID(value); break;
        // A walk without a point falls back to the present position, which replayWalk() treats as
        // having arrived.
        case SyncCode::WalkTo: replayWalk(message.extraOr(position())); break;
        case SyncCode::StandUp:
            if (!isMachine()) enterState<MonsterStateStandUp>();
            break;
        default:
            const HitReaction* reaction = heavyReaction(&HitReaction::code, code);
            if (reaction && !isMachine() && canReact(*reaction, getEntityInfo(), getEntityActionType())) {
                enterReaction(reaction->action);
            }
    }
    return true;
}

// The number shown is the full damage, but the life lost is capped: 50 damage to a life of 30
// shows 50, notes a change of 30 and leaves 0.
void Monster::replayDamage(int damage) {
    DynamicEntityInfo& info = getEntityInfo();
    showBeatenNum(damage);
    showHitEffect();
    info.lastLifeChange = std::clamp(damage, 0, info.life);
    info.life -= info.lastLifeChange;
    post(kBattleEvent, NotifyData(BattleEvent::EntityChanged, info));
}

void Monster::replayWalk(Vec2 target) {
    if (isMachine()) return;
    // Whole units are compared, so x 120.2 has reached a target of 120.9, while 121.0 still means
    // a walk.
    if (std::trunc(x()) == std::trunc(target.x) && std::trunc(y()) == std::trunc(target.y)) {
        return enterState<MonsterStateReady>();
    }
    // The target is stored even while an attack or skill keeps it from setting off.
    moveTarget_ = target;
    if (!isDoing(Action::Attack, Action::Cast) && !isSkillRunning()) moveTo(target);
}

// ---- The computer's control.

bool Monster::setMonsterAiInfo(const str_ai_info& position) {
    if (getAIProcess()) getAIProcess()->updateObjPos(position);
    return getAIProcess() != nullptr;
}

void Monster::aiMoveToTarget() {
    // With the target straight above or below there is no side to turn to, so the facing stays.
    if (moveTarget_.x != x()) setFaceDirection(faceToward(x(), moveTarget_.x));
    passive_ = false;
    startWalk(moveTarget_, kChaseActionTag);
}

void Monster::faceHero() {
    if (const Player* hero = entities().getMe()) setFaceDirection(faceToward(x(), hero->x()));
}

int Monster::getEnemyNormalSkillID(int occupation, int comboStep) {
    const HeroClass* heroClass = heroClassOf(PlayerEntityType{occupation});
    // A negative step turns into a huge unsigned one, fails the size test and gives 0, like a step
    // past the end of the combo.
    const auto step = static_cast<std::size_t>(comboStep);
    return heroClass && step < heroClass->normalAttacks.size() ? heroClass->normalAttacks[step] : 0;
}

int Monster::getOccuFromNormalSkillId(int skillId) {
    const HeroClass* heroClass = heroClassOfNormalAttack(skillId);
    return static_cast<int>(heroClass ? heroClass->type : PlayerEntityType::None);
}

}  // namespace oblin
