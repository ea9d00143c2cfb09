/*
 * Turns messages into what a player's character does. handleMessage sends synchronised codes one
 * way and skills, steps, hits and supplies another, and leaves the rest to the state machine. An
 * attack runs from normalAttack through useSkill, which plays the skill before charging morale;
 * sendAttack later tells the possible victims, and a player among them works out his own hurt and
 * reaction in checkHit. In online fights the outcomes are recorded as codes, which
 * handleSyncDataMessage replays. update runs the timers, and some of those live in EntityManager's
 * shared data, not in the player.
 */
#include "world/entity/Player.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/notify/NotificationCenterEx.h"
#include "engine/action/Actions.h"
#include "engine/draw/PropertyList.h"
#include "model/city/CPlayersInfo.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Helper.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "ui/widgets/ShowNumTip.h"
#include "world/entity/BodyUnit.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/EntityTopics.h"
#include "world/entity/HeroClass.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

using Action = EntityActionType;

// Tags for the effects hung on the player, by which removeChildByTag finds them again without a
// stored pointer.
enum class Child { LevelUp = 101, TaskAccepted = 103, TaskFinished = 104, Supply = 105 };

// Milliseconds.
constexpr std::int64_t kComboPause = 1000;
// Without a landed hit for this long the hit count goes back to zero. That count is separate from
// the combo step, which kComboPause resets.
constexpr std::int64_t kAttackCountPause = 2000;
// A normal attack that comes this long after the last one follows it up.
constexpr std::int64_t kFollowUpAfterMs = 200;
// Both bounds are exclusive: an attack 500 ms after the last one follows it up, one after exactly
// 200 or 950 ms does not.
constexpr std::int64_t kFollowUpBeforeMs = 950;
constexpr std::int64_t kMoraleTick = 1000;

// Counted in calls of update, not in milliseconds, so the real length follows the frame rate:
// three seconds at 60 frames a second.
constexpr int kInvincibleFrames = 180;
// Steps that go backwards by less than this do not turn the player, so walking straight up or down
// keeps his facing.
constexpr float kSmallestTurn = 0.0001f;
// Splits the numbers that arrive as sync codes: from 100001 a normal attack, from 200000 a skill,
// and below both a SyncCode.
constexpr int kFirstNormalAttackId = 100'001;
constexpr int kFirstSkillId = 200'000;
constexpr int kTitleInWords = 1;
constexpr Color kMyNameColor{255, 205, 55};
constexpr Frames kLevelUp{"tb_900113", "900113", 1, 6};

struct SupplyLook {
    std::string_view icon;
    std::string_view digits;
    Vec2 digitsAt;
    Frames glow;
};
constexpr SupplyLook kLifeLook{"13501015", "135060100", {60, 5}, {kInCatalogue, "809", 0, 7, 0.1f}};
constexpr SupplyLook kMoraleLook{"13501014", "135070100", {64, 5}, {kInCatalogue, "808", 0, 7, 0.1f}};

// A percentage of the taker's maximum, not of what he has left. The product is formed in 64 bits
// so that a large maximum cannot overflow, and the division drops the fraction: 15 percent of 1250
// gives 18750 / 100 = 187. Kinds other than Life are reckoned from morale, so callers must sort
// out None themselves.
int amountOf(const supplyAddHSP& supply, const DynamicEntityInfo& taker) {
    const std::int64_t hundredfold = supply.kind == supplyAddHSP::Kind::Life
                                         ? std::int64_t{taker.maxLife} * supply.lifePercent
                                         : std::int64_t{taker.maxMorale} * supply.moralePercent;
    return static_cast<int>(hundredfold / 100);
}

// Gives a copy, and a default one for an id that is not in the list, so callers need no check for
// a missing player.
CPlayerInfo otherPlayer(int id) {
    const auto& players = CPlayersInfo::getInstance()->players;
    const auto found = players.find(id);
    return found == players.end() ? CPlayerInfo{} : found->second;
}

}  // namespace

engine::Ref<Player> Player::createPlayer(int id, std::string_view animation, PlayerEntityType type, bool flip) {
    return engine::create<Player>(id, animation, type, flip);
}

// The body has to be adopted first, since the facing, the pose and the name plate build on it;
// without it init gives up at once.
bool Player::init(int id, std::string_view animation, PlayerEntityType type, bool flip) {
    setID(id);
    type_ = type;
    if (!adoptBody(engine::create<PlayerUnit>(kFigureFolder, animation))) return false;
    if (flip) setFaceDirection(EntityFaceType::Left);
    globals().inCity ? playPose(pose::kStand) : states_.update();
    createNameInfo();
    createShadow();
    createBedge();

    const HeroClass* heroClass = heroClassOf(type);
    // A type without a hero class looks up row -1. When no row is found, speed and hit rectangle
    // keep their defaults and init still succeeds.
    const int roleRow = heroClass ? heroClass->roleRow : -1;
    if (const auto row = db().first("SELECT SPEED,ENTITY_RECT FROM tbl_role_conf WHERE ID = @id", roleRow)) {
        setMoveSpeed(row.getFloat("SPEED"));
        setEntityRect(engine::parseRect(row.getText("ENTITY_RECT")));
    }
    return true;
}

void Player::initEntityInfo() {
    setEntityInfo(player().getDynamicEntityInfo());
    // Must follow setEntityInfo, which would otherwise overwrite the flags with those of the
    // model. checkHit hands this info to chooseReaction.
    getEntityInfo().reactionFlags = 0xFF;
}

void Player::changeToReadyState() {
    // updateHSP takes changes, not new values, so adding a whole maximum fills both bars from
    // whatever is left, even from zero.
    updateHSP(getEntityInfo().maxLife, getEntityInfo().maxMorale);
    enterState<PlayerStateReady>();
}

bool Player::handleMessage(const Message& message) {
    // Sync messages are taken out first, before their ids can be compared with the skill range
    // below. That range includes FirstSkill and stops short of WarPetSkill, which has its own
    // case.
    if (isSyncMessage(message.id)) return handleSyncDataMessage(message);
    if (message.id >= MessageId::FirstSkill && message.id < MessageId::WarPetSkill) {
        return isDoing(Action::Ready, Action::Walk) && useSkill(message.extraOr(0));
    }
    switch (message.id) {
        case MessageId::Walk: return walk(message.extraOr(Vec2{}));
        case MessageId::NormalAttack: return normalAttack();
        case MessageId::StopWalking:
            if (isDoing(Action::Walk)) enterState<PlayerStateReady>();
            return true;
        case MessageId::WarPetSkill:
            if (CWarPet* pet = entities().getWarPet()) pet->runWarPetSkill();
            return true;
        case MessageId::PlayerHit: checkHit(message.sender); return true;
        case MessageId::PlayerBeatable: setBeatable(message.extraOr(true)); return true;
        // The lying state sends this to the player itself once he has landed. Recording it here
        // lets other clients raise him as well.
        case MessageId::PlayerStandUp:
            enterState<PlayerStateStandUp>();
            recordDone(static_cast<int>(SyncCode::StandUp));
            return true;
        case MessageId::PlayerLieDown:
            enterState<PlayerStateLieDown>();
            recordDone(static_cast<int>(SyncCode::LieDown));
            return true;
        // The supply is credited here, and then the current state sees the message too; its answer
        // is the one returned.
        case MessageId::Supply: takeSupply(message.extraOr(supplyAddHSP{})); [[fallthrough]];
        default: return states_.handleMessage(message);
    }
}

void Player::update(float) {
    EntityManager::Shared& shared = entities().shared;
    const std::int64_t now = Clock::milliseconds();
    if (isDoing(Action::Attack, Action::Combo1, Action::Combo2, Action::Combo3)) {
        // lastAttackFrame holds milliseconds despite its name, and attacking renews it on each
        // update. Once more than a second has passed since, the next normal attack starts again
        // with the first step.
        shared.lastAttackFrame = now;
    } else if (now - shared.lastAttackFrame > kComboPause) {
        attackLevel_ = AttackLevel::None;
    }
    // The flag makes the reset happen once per pause, so the HUD is not told of a zero on each
    // frame. The next landed hit clears the flag again.
    if (!attackCountCleared_ && now - lastLandedHit_ > kAttackCountPause && !isDead()) {
        clearAttackCount();
        attackCountCleared_ = true;
    }
    // The tick moves on even while regeneration is off, so nothing is saved up for later. A long
    // gap is not made good either: after 3500 ms there is one step of morale, not three.
    if (now - shared.lastMoraleTick >= kMoraleTick && !isDead()) {
        shared.lastMoraleTick = now;
        if (regeneratesMorale_) updateHSP(0, s_spDeltaTime);
    }
    if (invincible_) stepInvincibility();
}

void Player::stepInvincibility() {
    // The exchange lets the opening part run on the first call only. Calls 1 to 180 then leave
    // through the return below, and call 181 ends the invincibility. Both flags are cleared there,
    // so that a later becomeInvincible starts afresh; calling it during the count does not
    // lengthen it.
    if (!std::exchange(invincibilityShown_, true)) {
        playEffectAnimation();
        setBeatable(false);
    }
    int& frames = entities().shared.invincibleFrames;
    if (++frames <= kInvincibleFrames) return;
    frames = 0;
    invincible_ = invincibilityShown_ = false;
    setBeatable(true);
}

// From standing, the first step only starts the walk; the position changes from the next step on.
// During a cast he moves only if the skill allows it, at the skill's own rate. In other actions
// the step is refused.
bool Player::walk(Vec2 step) {
    if (isDoing(Action::Ready)) {
        enterState<PlayerStateMove>();
    } else if (isDoing(Action::Walk)) {
        setPosition(position() + step);
    } else if (isDoing(Action::Cast) && getIsMovableInSkill()) {
        setPosition(position() + step * getMoveRateInSkill());
    } else {
        return false;
    }

    // The step is seen from the way he faces, so a negative x means he walks backwards and has to
    // turn round. The walk is then entered anew with the new facing.
    if (turned(step, getFaceDirection()).x < -kSmallestTurn) {
        setFaceDirection(opposite(getFaceDirection()));
        if (isDoing(Action::Walk)) enterState<PlayerStateMove>();
    }
    // The position is sent in whole units with the fraction cut off: 120.9 goes out as 120.
    if (isOnline()) addSyncDataActiveSkill(getID(), -1, -1, static_cast<int>(x()), static_cast<int>(y()));
    return true;
}

void Player::takeSupply(const supplyAddHSP& supply) {
    const int amount = amountOf(supply, getEntityInfo());
    if (supply.kind == supplyAddHSP::Kind::Life) updateHSP(amount, 0);
    if (supply.kind == supplyAddHSP::Kind::Morale) updateHSP(0, amount);
}

// ---- Attacks.

bool Player::normalAttack() {
    // Asked before startNormalAttack, which advances the combo and stops the running animation
    // even if no skill comes of it. When useSkill then refuses, standOnGuard takes him out of the
    // combo action already set.
    if (!canChangeToActionType(Action::Attack)) return false;
    if (useSkill(startNormalAttack())) return true;
    standOnGuard();
    return false;
}

void Player::attackStart() {
    attackStartTime_ = Clock::milliseconds();
    // Goes round from None to First, Second, Third and back to First: 0 % 3 + 1 = 1, 2 % 3 + 1 =
    // 3, 3 % 3 + 1 = 1.
    attackLevel_ = static_cast<AttackLevel>(static_cast<int>(attackLevel_) % 3 + 1);
}

int Player::startNormalAttack() {
    constexpr Action kSteps[] = {Action::Combo1, Action::Combo2, Action::Combo3};
    // Has to be read before attackStart raises the level. None and Third both give step 0, First
    // gives 1 and Second gives 2, so the index stays within the three attacks.
    const std::size_t step = static_cast<std::size_t>(attackLevel_) % std::size(kSteps);
    stopAllActions();
    stopAnimation();
    attackStart();
    setEntityActionType(kSteps[step]);
    const HeroClass* heroClass = heroClassOf(type_);
    return heroClass ? heroClass->normalAttacks[step] : 0;
}

bool Player::useSkill(int skillId) {
    // An id of 0 or less stands for no attack or an empty slot and fails silently; a positive id
    // without a row is logged. Morale equal to the cost is enough.
    const SkillInfo* row = skillId > 0 ? skills().getDBSkillInfo(skillId) : nullptr;
    if (!row && skillId > 0) logWarning("player {} has no skill {} in the table", getID(), skillId);
    if (!row || getEntityInfo().morale < row->moraleCost) return false;
    // A skill whose figure cannot play costs nothing.
    if (!runSkill(skillId)) return false;
    updateHSP(0, -row->moraleCost);
    recordDone(skillId);
    return true;
}

void Player::sendAttack() {
    const auto strike = [this](EntityType victims, MessageId id) {
        for (const auto& victim : entities().getEntitysFromType(victims)) sendMessage(getID(), victim->getID(), id);
    };
    // Set before the messages go out, so that a hit reported while they are handled already finds
    // it and earns morale.
    attackSent_ = true;
    if (!isOnline()) {
        strike(EntityType::Monster, MessageId::MonsterHit);
        strike(EntityType::Machine, MessageId::MonsterHit);
        strike(EntityType::Supply, MessageId::SupplyHit);
    } else if (isLocalAttacker() && !isDead()) {
        // Among live players a fallen fighter's swing lands on nobody: the others have seen him fall.
        strike(EntityType::PvpEnemy, MessageId::PlayerHit);
        // Online, machines and supplies get no message. A dead or non-local attacker strikes
        // nobody, and kHeroAttackSent is not posted for him.
        strike(EntityType::Monster, MessageId::MonsterHit);
        post(kHeroAttackSent);
    }
}

// Each landed hit counts, but morale is paid once per sendAttack: three victims of one swing add 3
// to the count and s_spDeltaAttack a single time.
void Player::onAttackEffective(DynamicEntity&) {
    lastLandedHit_ = Clock::milliseconds();
    attackCountCleared_ = false;
    setAttackCount(attackCount_ + 1);
    if (std::exchange(attackSent_, false)) updateHSP(0, s_spDeltaAttack);
}

void Player::setAttackCount(int count) {
    attackCount_ = count;
    post(kBattleEvent, NotifyData(BattleEvent::Combo, attackCount_));
}

int Player::getSkillIDByPos(int slot) const {
    for (const auto& [skillId, skill] : player().skills) {
        if (skill.slot == slot) return skillId;
    }
    return -1;
}

// ---- Being hit.

void Player::checkHit(int attackerId) {
    // A vanished attacker, a player who cannot be hit and a blow that misses his rectangle all end
    // as a null blow, and nothing is recorded.
    auto* attacker = entities().getEntityFromID<DynamicEntity>(attackerId);
    Skills::Skill* blow = attacker && canBeHit() ? Skills::findHit(*attacker, getEntityRect()) : nullptr;
    if (!blow) return;

    setEnemyID(attackerId);
    // Other clients never learn the skill, and all must push the player equally far.
    if (!isOnline()) setEnemySkillID(blow->getID());
    // Fills lastHurt, on which the steps below depend. The outcome is shown and recorded even when
    // the damage is zero, as after a dodge; below 1, life stays untouched and no reaction follows.
    calculateHurt(*attacker);
    blow->finishedRemoteSkill();
    recordFacing();
    recordSuffered(SyncCode::Damage, lastHurt().damage);
    showOutcome(*attacker);
    if (lastHurt().outcome == HitOutcome::Crit) recordDone(static_cast<int>(SyncCode::Crit));
    if (lastHurt().outcome == HitOutcome::Dodge) recordDone(static_cast<int>(SyncCode::Dodge));
    if (lastHurt().damage < 1) return;
    sufferLastHurt(*attacker);

    const HitReaction* reaction = nullptr;
    // Comes after the life is taken, because a fatal blow changes the choice. A player in Attack
    // or Cast keeps his action and facing unless he is dead, and then he is forced to lie down.
    if (!isDoing(Action::Attack, Action::Cast)) {
        setFaceDirection(opposite(attacker->getFaceDirection()));
        reaction = chooseReaction(blow->getEffect(), getEntityInfo(), getEntityActionType());
    } else if (isDead()) {
        reaction = heavyReaction(&HitReaction::action, Action::LieDown);
    }
    if (!reaction) return;
    react(*reaction);
    // He may have been turned since the facing was last recorded, so a heavy reaction sends it
    // again ahead of its own code.
    if (reaction->code != SyncCode::Stagger) recordFacing();
    recordSuffered(reaction->code);
}

void Player::react(const HitReaction& reaction) {
    switch (reaction.action) {
        case Action::HitBack: return enterState<PlayerStateHitBack>();
        case Action::HitFly: return enterState<PlayerStateHitFly>();
        case Action::HitFloat: return enterState<PlayerStateHitFloat>();
        case Action::LieDown: return enterState<PlayerStateLieDown>();
        default: return enterState<PlayerStateBeaten>();
    }
}

// ---- Real-time fights.

void Player::recordDone(int code) {
    // Does nothing offline or without a hero. The facing goes first, so that the code after it is
    // replayed in the right direction.
    const Player* hero = entities().getMe();
    if (!isOnline() || !hero) return;
    addSyncDataActiveSkill(hero->getID(), static_cast<int>(SyncCode::Facing), static_cast<int>(getFaceDirection()));
    addSyncDataActiveSkill(hero->getID(), code);
}

bool Player::handleSyncDataMessage(const Message& message) {
    noteSyncSender(message);
    const int number = syncCodeOf(message.id);
    if (number >= kFirstNormalAttackId) return replaySkill(number, message.sender);

    const int value = message.extraOr(0);
    switch (const SyncCode code{number}) {
        case SyncCode::Damage:
            showBeatenNum(value);
            // A negative value is shown as a number but takes no life; the morale for being hurt
            // is added either way.
            updateHSP(-std::max(value, 0), s_spDeltaGetHurt);
            break;
        case SyncCode::ShowDamage: showBeatenNum(value); break;
        case SyncCode::Stagger: replayStagger(message.sender); break;
        case SyncCode::Crit: replayCrit(message.sender); break;
        case SyncCode::WalkTo: moveTo(message.extraOr(position())); break;
        case SyncCode::StandUp: enterState<PlayerStateStandUp>(); break;
        case SyncCode::Facing: replayFacing(value); break;
        case SyncCode::LieDownAndHide:
            interrupt();
            enterState<PlayerStateLieDown>();
            setVisible(false);
            break;
        case SyncCode::GetUpAndShow:
            interrupt();
            enterState<PlayerStateReady>();
            setVisible(true);
            break;
        default:
            // Codes without a case of their own are looked up among the heavy reactions. One that
            // is unknown, or that his present action does not admit, is dropped, yet the message
            // counts as handled.
            const HitReaction* reaction = heavyReaction(&HitReaction::code, code);
            if (reaction && canReact(*reaction, getEntityInfo(), getEntityActionType())) react(*reaction);
    }
    return true;
}

bool Player::replaySkill(int skillId, int senderId) {
    // Normal attacks may follow from whatever action admits an attack; skills need him to be
    // standing or walking.
    const bool isFree =
        skillId < kFirstSkillId ? canChangeToActionType(Action::Attack) : isDoing(Action::Ready, Action::Walk);
    const SkillInfo* row = skills().getDBSkillInfo(skillId);
    if (!row) logWarning("player {} was sent skill {}, which is not in the table", getID(), skillId);
    if (isFree && skillId < kFirstSkillId) {
        // Measured from the last attackStart. The follow-up is marked before the skill runs, so
        // the skill can already ask for it.
        const std::int64_t sinceLast = Clock::milliseconds() - attackStartTime_;
        if (sinceLast > kFollowUpAfterMs && sinceLast < kFollowUpBeforeMs) setFollowAttackEnable(true);
    }
    if (!isFree || !row) return false;
    updateHSP(0, -row->moraleCost);
    if (auto* caster = entities().getEntityFromID<DynamicEntity>(senderId)) caster->runSkill(skillId);
    return true;
}

void Player::replayStagger(int senderId) {
    showHitEffect();
    enterState<PlayerStateBeaten>();

    // A mage's bolt hits nobody on this client, so it is told that it has arrived.
    const auto* sender = entities().getEntityFromID<DynamicEntity>(senderId);
    // Goes on only if the sender's current skill is a mage's normal attack; other attackers have
    // no bolt to finish.
    if (!sender || heroClassOfNormalAttack(sender->getCurrentSkillID()) != heroClassOf(PlayerEntityType::Mage)) return;
    if (Skills::Skill* bolt = skills().getSpecialSkillWithoutAttacking(senderId, sender->getCurrentSkillID())) {
        bolt->finishedRemoteSkill();
    }
}

// ---- Name plate.

std::vector<HeadWord> Player::headWords() const {
    return {{namePlate_}, {statusIcon_}};
}

// The player whose id is the user's own takes name and level from the main hero, and without a
// main hero no plate is made. Others come from the list of the map's players.
void Player::createNameInfo() {
    if (getID() != player().uid) {
        const CPlayerInfo other = otherPlayer(getID());
        setNameInfo(other.name, other.titleId, other.level, false);
    } else if (const CRoleInfo* hero = player().mainHero()) {
        setNameInfo(hero->name, player().titleId, hero->level, true);
    }
}

void Player::setNameInfo(std::string_view name, int titleId, int level, bool isMe) {
    // Another player's name is as he typed it: a line break or an escape would tear the plate.
    const auto line = [shown = PlayerNameInfoWidget::fitName(name)](std::string_view rank, int number) {
        // Rank and number are padded on the left to eight characters, so that the name starts in
        // the same column on both lines: "Lv.5" with its two spaces gets two more in front,
        // "Vip.3" gets one.
        return fmt::format("{:>8}{}", fmt::format("{}.{}  ", rank, number), shown);
    };
    // The plate is made once; later calls, such as after a level-up, rewrite it in place.
    if (!namePlate_) namePlate_ = place(this, PlayerNameInfoWidget::createNameInfo(), headPoint()).z(1);
    namePlate_->setFirstLineInfo(line("Lv", level),
                                 line("Vip", isMe ? player().vipLevel : otherPlayer(getID()).vipLevel));
    namePlate_->setFirstLineInfoColor(isMe ? kMyNameColor : kWhite);
    setTitle(titleId);
}

void Player::setTitle(int titleId) {
    if (!namePlate_) return;
    const auto row = db().first("select NAME,QUALITY,SHOW_TYPE,RID_EXT from tbl_title_conf where ID=@id", titleId);
    // An unknown title id clears the title, so a player who loses his does not keep the old one on
    // show.
    if (!row) return namePlate_->setTitleInfo("");
    if (row.getInt("SHOW_TYPE") != kTitleInWords) return namePlate_->setTextureTitleInfo(row.getText("RID_EXT"));
    namePlate_->setTitleInfo(row.getText("NAME"));
    namePlate_->setTitleInfoColor(Helper::getColorByQuality(row.getInt("QUALITY")));
}

// ---- Effects.

void Player::playLevelUpAnimation() {
    createNameInfo();
    playEffectAnimation();
}

void Player::playEffectAnimation() {
    place(this, effect(kLevelUp), {0, 110}, Child::LevelUp);
}

// Invincibility plays the same effect under the same tag, so this can take that one away too.
void Player::removeLevelUpAnimation() {
    removeChildByTag(Child::LevelUp);
}

void Player::removeTaskAnimation() {
    removeChildByTag(Child::TaskAccepted);
    removeChildByTag(Child::TaskFinished);
}

void Player::displaySupplyEffect(const supplyAddHSP& supply) {
    if (supply.kind == supplyAddHSP::Kind::None) return;
    const SupplyLook& look = supply.kind == supplyAddHSP::Kind::Life ? kLifeLook : kMoraleLook;
    // Reckoned as in takeSupply, so the number is the supply's full worth, even if the player
    // lacked less than that.
    const int amount = amountOf(supply, getEntityInfo());
    place(this, ShowNumTip::create(look.icon, {0, 5}, amount, look.digits, look.digitsAt, 22), headPoint())
        .z(2)
        .with([](ShowNumTip& tip) { tip.startAction(); });
    place(this, effect(look.glow), {}, Child::Supply).anchor(kMiddleBottom);
}

void Player::showStatusIcon(std::string_view pictureName) {
    // There is room for one icon: while it shows, a further request is ignored, whichever picture
    // it names.
    if (statusIcon_) return;
    statusIcon_ = place(this, picture(pictureName), headPoint())
                      .z(2)
                      .run(act::forever(act::sequence({act::fadeOut(0.6f), act::fadeIn(0.6f)})));
}

void Player::destroyFightingIcon() {
    // Clearing the pointer lets showStatusIcon work again and keeps headWords from handing out a
    // removed node.
    removeChild(std::exchange(statusIcon_, nullptr));
}

void Player::setUiBecomeGhost(bool ghost) {
    getFrameAnimationUnit()->setOpacity(ghost ? kGhostOpacity : 255);
}

}  // namespace oblin
