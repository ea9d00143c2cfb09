/*
 * Holds what fighters and walkers share: a body whose poses they play, walking, running skills and
 * taking hits. A hit goes in steps that meet in lastHurt_: calculateHurt() fills it, and
 * showOutcome() and sufferLastHurt() read it, so the first has to run anew for each blow. Life and
 * morale change here through updateHSP(), which keeps them in range and posts the result. Methods
 * that touch the body use it unchecked, so adoptBody() has to succeed before them. The last part
 * gathers and replays the data of real-time fights.
 */
#include "world/entity/DynamicEntity.h"

#include "base/Log.h"
#include "core/notify/NotificationCenterEx.h"
#include "engine/action/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Helper.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "ui/widgets/ShowNumTip.h"
#include "world/ai/AIProcess.h"
#include "world/entity/EntityManager.h"
#include "world/entity/EntityTopics.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/HitEffectManager.h"
#include "world/skill/SkillManager.h"

namespace oblin {

using engine::create;

namespace {

constexpr float kDefaultMoveSpeed = 180;
constexpr int kWalkActionTag = 999;
constexpr int kLastAttackSkillId = 209'999;  // those above are cast, and cannot be interrupted
constexpr int kOutcomeZ = 3;
constexpr int kOutcomeTag = 110;
constexpr int kDamageNumberTag = 111;
// Numbers and outcomes still rising on a fighter: the next one starts a line above them, up to this many lines.
constexpr int kMostFloatLines = 4;
constexpr float kFloatLine = 30;

constexpr std::string_view kMyDamageDigits = "135050100";
constexpr std::string_view kDamageFont = "20000/9805363.fnt";
constexpr std::string_view kNimbusPictures[] = {"900202", "900203", "900204"};
constexpr Frames kBossNimbusBehind{"tb_900206_0", "900206_0", 0, 15};
constexpr Frames kBossNimbusInFront{"tb_900206", "900206", 0, 15};

// Gives the change that there was room for.
int changeWithin(int& value, int change, int maximum) {
    const int before = value;
    // Summed in 64 bits, so a large change cannot overflow. A life of 30 with a change of -50 ends
    // at 0 and gives back -30; a negative maximum counts as 0.
    value = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{before} + change, 0, std::max(maximum, 0)));
    return value - before;
}

// A damage number leaps up and drops, drifting to one side.
engine::ActionPtr leap(Vec2 drift, const engine::ActionPtr& afterTheDrop) {
    return act::parallel({act::sequence({act::sineOut(act::moveBy(0.25f, {0, 120})),
                                         act::sineIn(act::moveBy(0.3f, {0, -80})), afterTheDrop}),
                          act::moveBy(1, drift)});
}

}  // namespace

DynamicEntity::DynamicEntity() {
    setEntityRect({0, 0, 80, 80});
}

DynamicEntity::~DynamicEntity() = default;

void DynamicEntity::onDispose() {
    // The manager files skills by entity, so those of a disposed one have to be taken out.
    skills().removeSkillsWithEntity(this);
}

bool DynamicEntity::isMe() const {
    return this == entities().getMe();
}

bool DynamicEntity::sendToSelf(MessageId id, float delaySeconds) {
    return MessageDispatcher::instance()->dispatchMsg(delaySeconds, getID(), getID(), id);
}

void DynamicEntity::updateHSP(int lifeChange, int moraleChange) {
    // Only reported: the clamp below lifts the value to 0 or more, and that lift is then part of
    // the recorded change.
    if (info_.life < 0 || info_.morale < 0) {
        logWarning("entity {} had life {} and morale {} before a change", getID(), info_.life, info_.morale);
    }
    info_.lastLifeChange = changeWithin(info_.life, lifeChange, info_.maxLife);
    info_.lastMoraleChange = changeWithin(info_.morale, moraleChange, info_.maxMorale);
    // Posted last, so that listeners get the new values together with both changes, and posted
    // even if nothing changed.
    post(kBattleEvent, NotifyData(BattleEvent::EntityChanged, info_));
}

void DynamicEntity::initAI(const str_ai_property& property) {
    ai_ = std::make_unique<AIProcess>();
    ai_->init(property);
}

// ---- Body.

bool DynamicEntity::adoptBody(const engine::Ref<FrameAnimationUnit>& body) {
    if (!body) return false;
    body_ = addChild(body);
    // Kept because later calls overwrite both: setColor() returns to this tint, and
    // playAnimationEx() to this speed.
    ownColor_ = body->tint();
    hurtPoseSpeed_ = body->getSequenceSpeed(pose::kHurt);
    return true;
}

bool DynamicEntity::playAnimation(std::string_view name, bool flip) {
    return body_->playAnimation(name, flip);
}

bool DynamicEntity::playAnimationEx(std::string_view name, bool flip) {
    if (!body_->playAnimationEx(name, flip)) return false;
    // A float hurries this sequence, and a speed stays with its sequence.
    if (name == pose::kHurt) setFrameSpeed(hurtPoseSpeed_);
    return true;
}

void DynamicEntity::stopAnimation() {
    body_->stopCurrentAnimation();
}

void DynamicEntity::interrupt() {
    finishRunningSkill();
    stopAnimation();
    // Stops what runs on the body alone. A walk runs on the entity itself and is not ended by
    // this.
    body_->stopAllActions();
}

void DynamicEntity::setFrameSpeed(float speed) {
    body_->setCurrentAnimationSpeed(speed);
}

void DynamicEntity::setColor(Color color) {
    // Black means "back to the body's own colour", so a body cannot be tinted black.
    body_->setTint(color == kBlack ? ownColor_ : color);
}

bool DynamicEntity::isFloating() const {
    // Height is the body's offset inside the entity; up to 1 still counts as standing.
    return body_->y() > 1;
}

Vec2 DynamicEntity::headPoint() const {
    return body_->position() + Vec2{0, body_->height()};
}

// ---- Walking.

void DynamicEntity::moveTo(float speed, Vec2 target) {
    moveSpeed_ = speed;
    moveTo(target);
}

void DynamicEntity::moveTo(Vec2 target) {
    // The default is stored, so later walks use it too.
    if (moveSpeed_ <= 0) moveSpeed_ = kDefaultMoveSpeed;
    face_ = faceToward(x(), target.x);
    startWalk(target, kWalkActionTag, act::call([this] {
                  // The player's own hero gets no pose here, so whoever moves him has to settle it
                  // on arrival.
                  if (!isMe()) playPose(fightStance_ ? pose::kGuard : pose::kStand);
              }));
}

void DynamicEntity::startWalk(Vec2 target, int actionTag, const engine::ActionPtr& onArrival) {
    action_ = EntityActionType::Walk;
    playPose(pose::kWalk);
    // Also drops the old walk's arrival step; otherwise two moves would pull at the node at once.
    stopActionByTag(actionTag);
    // 90 units at a speed of 180 take half a second. Without a speed the entity arrives at once,
    // and nothing is divided by 0.
    const float seconds = moveSpeed_ > 0 ? distance(position(), target) / moveSpeed_ : 0;
    // Arrival is tested by equality, which a sum of steps misses by a hair.
    run(act::sequence({act::moveTo(seconds, target), act::call([this, target] { setPosition(target); }), onArrival}),
        actionTag);
}

// ---- Skills.

bool DynamicEntity::runSkill(int skillId) {
    finishRunningSkill();
    if (!skills().runSkillWithSkillID(this, skillId)) {
        // The earlier skill has already been finished, so a refused one must not leave its id and
        // action behind.
        standOnGuard();
        return false;
    }
    // Set only after a successful start, so code called during the start does not find the new id
    // here yet.
    currentSkillId_ = skillId;
    // 209999 still counts as an attack, 210000 as a cast.
    action_ = skillId > kLastAttackSkillId ? EntityActionType::Cast : EntityActionType::Attack;
    return true;
}

void DynamicEntity::standOnGuard() {
    currentSkillId_ = -1;
    action_ = EntityActionType::Ready;
    // The dead keep the pose they fell in.
    if (!isDead()) playPose(pose::kGuard);
}

void DynamicEntity::finishRunningSkill() {
    if (Skills::Skill* skill = skills().getRunningSkill(*this)) skill->finishedSkill();
}

bool DynamicEntity::isSkillRunning() const {
    return skills().getRunningSkill(*this) != nullptr;
}

Skills::Skill* DynamicEntity::getCurrentSkill() const {
    Skills::Skill* projectile = skills().getSpecialSkill(getID());
    // A special skill filed under this entity's id goes before the one it started last.
    return projectile ? projectile : skills().findSkillWithID(this, currentSkillId_);
}

SkillMap& DynamicEntity::getSkillInfoExs() {
    // The player's own map. CWarPet uses this version as it is, so its blows take their strength
    // from the player's entry for that skill.
    return player().skills;
}

const SkillInfoEx* DynamicEntity::getCurrentSkillInfoEx() {
    const SkillMap& own = getSkillInfoExs();
    const auto found = own.find(currentSkillId_);
    // Points into the map itself, so it is good only while the entry stays there. After
    // standOnGuard() the id is -1.
    return found == own.end() ? nullptr : &found->second;
}

// ---- Being hit.

void DynamicEntity::setBeatable(bool beatable) {
    beatable_ = beatable;
    body_->setOpacity(beatable ? 255 : kGhostOpacity);
    // Refills what sufferLastHurt() wears down, so a fighter who can be hit again starts with full
    // recovery.
    if (beatable) info_.recovery = info_.initialRecovery;
}

const SkillInfo* DynamicEntity::getEnemySkillInfo() const {
    return skills().getDBSkillInfo(enemySkillId_);
}

void DynamicEntity::calculateHurt(DynamicEntity& attacker) {
    // Cleared first: if the attacker has no skill to hit with, this leaves a plain hit of 0 rather
    // than the previous blow.
    lastHurt_ = {};
    const Skills::Skill* skill = attacker.getCurrentSkill();
    const SkillInfoEx* mastery = attacker.getCurrentSkillInfoEx();
    if (!skill || !mastery) return;
    const SkillInfo* row = skill->getDBInfo();
    const DamageKind kind = row ? DamageKind{row->type} : DamageKind::None;
    lastHurt_ = computeHurt(attacker.info_, info_, kind, *mastery, rollForHurt());
}

bool DynamicEntity::entityIsSteady(int attackerId, int skillId, bool currentSkillHit) {
    const SkillInfo* row = skills().getDBSkillInfo(skillId);
    // A skill without a row is never absorbed.
    return row && steadiness_.absorbs(attackerId, skillId, row->weaknesses, currentSkillHit);
}

void DynamicEntity::showOutcome(DynamicEntity& attacker) {
    switch (lastHurt_.outcome) {
        // A crit is written over the one who struck, a dodge or a block over the one who was
        // struck.
        case HitOutcome::Crit: attacker.showSkillMsg(ImgWidget::MsgImgKey::Crit); break;
        case HitOutcome::Dodge: showSkillMsg(ImgWidget::MsgImgKey::Dodge); break;
        case HitOutcome::Block: showSkillMsg(ImgWidget::MsgImgKey::Block); break;
        case HitOutcome::Plain: break;
    }
}

void DynamicEntity::sufferLastHurt(DynamicEntity& attacker) {
    // Shows the full blow, not the life lost: 50 against a life of 30 reads 50, while
    // lastLifeChange becomes -30.
    showBeatenNum(lastHurt_.damage);
    showHitEffect();
    // Called before the life is taken, so the attacker's handler still sees the old value.
    attacker.onAttackEffective(*this);
    updateHSP(-lastHurt_.damage, s_spDeltaGetHurt);
    // Tested after the change above, which may just have killed this entity. The attacker's life
    // stays as it is; only his morale moves.
    if (isDead()) attacker.updateHSP(0, s_spDeltaDead);
    if (const SkillInfoEx* mastery = attacker.getCurrentSkillInfoEx()) {
        // Never below 0: 1.0 less 1.4 leaves 0.
        info_.recovery = std::max(info_.recovery - mastery->recoveryReduction, 0.f);
    } else {
        logDebug("entity {} was hit by skill {}, which its attacker does not have", getID(),
                 attacker.getCurrentSkillID());
    }
}

// ---- Decoration.

void DynamicEntity::preloadHitFeedback() {
    // The results are dropped; the calls are made for what they load, so that the first blow does
    // not wait for it.
    HitEffectManager::getInstance();
    engine::bitmapFonts().load(kDamageFont);
    pictureFrame(ShowNumTip::digitPicture(kMyDamageDigits, 0));
    ImgWidget::create(ImgWidget::MsgImgKey::Crit);
}

void DynamicEntity::showBeatenNum(int damage) {
    isMe() ? showMeBeatenNum(damage) : showOtherBeatenNum(damage);
}

// Quick blows would otherwise write their numbers over each other.
Vec2 DynamicEntity::floatingTextPoint() const {
    const auto floating = std::ranges::count_if(
        children(), [](const auto& child) { return child->tag() == kDamageNumberTag || child->tag() == kOutcomeTag; });
    // Heights go round in fours: the fourth text starts 90 above the head, the fifth at the head
    // again.
    return headPoint() + Vec2{0, kFloatLine * static_cast<float>(floating % kMostFloatLines)};
}

// Away from whoever the fighter faces, unless that would take the number off the screen at its edge.
Vec2 DynamicEntity::numberDrift() const {
    constexpr float kDrift = 100;
    constexpr float kWidestHalf = 40;  // of the longest numbers a blow gives
    const Vec2 drift = away(kDrift);
    // Only x matters here, so it does no harm that a number already placed raises the floating
    // point by a line.
    const float across = toWorld(floatingTextPoint()).x + drift.x;
    // A number that would end at x 20 would reach from -20 to 60 and cross the left edge, so it
    // drifts the other way.
    return Helper::acrossOntoScreen({across - kWidestHalf, 0, 2 * kWidestHalf, 0}) != 0 ? -drift : drift;
}

void DynamicEntity::showMeBeatenNum(int damage) {
    ShowNumTip* number =
        place(this, ShowNumTip::create(damage, kMyDamageDigits, {}, 22, 0.8f), floatingTextPoint(), kDamageNumberTag);
    // The digits fade by their own method, so leap() gets no fade and the call comes after it.
    number->run(act::sequence({leap(numberDrift(), nullptr), act::call([number] { number->fadeOut(); })}));
}

void DynamicEntity::showOtherBeatenNum(int damage) {
    // Lasts 1.35 seconds: 0.25 up, 0.3 down and 0.8 fading. The drift ends earlier, after 1.
    place(this, create<engine::BitmapLabel>(std::to_string(damage), kDamageFont), floatingTextPoint(), kDamageNumberTag)
        .run(act::sequence({leap(numberDrift(), act::fadeOut(0.8f)), act::removeSelf()}));
}

void DynamicEntity::showHitEffect() {
    // Taken from the body, so the spark follows a fighter who is in the air.
    const Vec2 middle = body_->position() + Vec2{0, body_->height() / 2};
    if (HitEffectUnit* spark = place(this, HitEffectManager::getInstance()->getOut(), middle)) {
        spark->playAnimation(HitEffectUnit::kSequence, isFlipped());
    }
}

void DynamicEntity::showSkillMsg(ImgWidget::MsgImgKey key) {
    // They rise so slowly that two on one fighter could not be read.
    removeChildByTag(kOutcomeTag);
    place(this, ImgWidget::create(key), floatingTextPoint(), kOutcomeTag)
        .z(kOutcomeZ)
        .run(act::sequence({act::parallel({act::fadeOut(3), act::moveBy(3, {0, 50})}), act::removeSelf()}));
}

void DynamicEntity::createHeadupName(std::string_view name, Vec2 at, Color color) {
    place(this, label(name, bold(20, color).outlined()), at);
}

void DynamicEntity::createFootNimbus(FootNimbus kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index < std::size(kNimbusPictures)) {
        // The first nimbus stays; a later call with another of these kinds does not replace it.
        if (!nimbus_) nimbus_ = addUnderfoot(kNimbusPictures[index]);
    } else if (kind == FootNimbus::Boss && !std::exchange(hasBossNimbus_, true)) {
        // A pair, one drawn under the body and one over it, so that the fighter stands inside. The
        // flag keeps a second call from adding another pair.
        place(this, loopingEffect(kBossNimbusBehind), {0, 66}).z(kUnderfootZ);
        place(this, loopingEffect(kBossNimbusInFront), {0, 66}).z(2);
    }
}

// ---- Real-time fights.

void DynamicEntity::addSyncDataActiveSkill(int id, int code, int value, int x, int y) {
    constexpr int kUnset = OnlineSyncData::kUnset;
    syncData_.entityId = id;
    // The id is recorded in any case, a skill only if it has a code. A negative value is stored as
    // 0.
    if (code != kUnset) syncData_.skills.push_back({code, std::max(value, 0)});
    // Half a position is of no use, so both coordinates have to be there.
    if (x != kUnset && y != kUnset) {
        syncData_.x = x;
        syncData_.y = y;
    }
}

void DynamicEntity::addSyncDataPassiveSkill(int targetId, int code, int value) {
    auto& targets = syncData_.targets;
    const auto known = std::ranges::find(targets, targetId, &TargetHurtInfo::targetId);
    // One entry per target: a second hit on the same one joins its list. The reference is used at
    // once, before the vector can grow again.
    TargetHurtInfo& target = known != targets.end() ? *known : targets.emplace_back(TargetHurtInfo{targetId});
    target.hits.push_back({code, std::max(value, 0)});
}

void DynamicEntity::clearSyncData() {
    // Everything but the id goes back to its default.
    syncData_ = {.entityId = syncData_.entityId};
}

void DynamicEntity::recordSuffered(SyncCode code, int value) {
    if (online_) addSyncDataPassiveSkill(getID(), static_cast<int>(code), value);
}

void DynamicEntity::noteSyncSender(const Message& message) {
    // A sender who is no longer registered leaves the previous enemy in place.
    if (entities().getEntityFromID(message.sender)) enemyId_ = message.sender;
}

void DynamicEntity::replayFacing(int value) {
    const EntityFaceType face{value};
    // The number comes from outside and may be neither face; it is then ignored.
    if (face != EntityFaceType::Right && face != EntityFaceType::Left) return;
    face_ = face;
    // Turns the body directly, without starting its pose again.
    body_->setFlipX(isFlipped());
}

void DynamicEntity::replayCrit(int senderId) {
    // Looked up among other players only, so a monster's id shows nothing.
    if (auto* sender = entities().getEntityFromTypeAndID<DynamicEntity>(EntityType::OtherPlayer, senderId)) {
        sender->showSkillMsg(ImgWidget::MsgImgKey::Crit);
    }
}

}  // namespace oblin
