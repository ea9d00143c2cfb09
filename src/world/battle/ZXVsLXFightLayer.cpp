/*
 * Runs the offline arena fight from set-up to its single report. init builds the ground, the hero
 * and the rival in that order, since the rival's AI needs both the band and the hero. Each frame
 * then steps the hero, counts the time down, looks for an outcome and only after that moves the
 * rival. The first outcome sets ended_, which stops the later checks, so the server gets one
 * result. The challenge's answer and the rival's card are shared singletons that must last until
 * the layer is disposed of.
 */
#include "world/battle/ZXVsLXFightLayer.h"

#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "net/commands/ArenaCommands.h"
#include "ui/Helper.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/battle/ArenaRival.h"
#include "world/battle/HeroLoadout.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/entity/PlayerStates.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

constexpr std::string_view kRivalGuard = "115";
constexpr std::string_view kRivalFallen = "107";
constexpr float kFallenPush = 20;
constexpr int kAiBandMargin = 100;
// Skills above this id are the hero's own, and have buttons.
constexpr int kLastUnlistedSkill = 200000;

const ArenaEnemyRetInfo& challengeAnswer() {
    return *Singleton<ArenaEnemyRetInfo>::getInstance();
}

void report(ArenaOutcome outcome) {
    // The rival's id is read from the card at the moment of the report, so ArenaOfflineInfo must
    // not be released before the fight has ended.
    ArenaCommands::postAwardAfterCompete(outcome, ArenaOfflineInfo::getInstance()->card.rivalId);
}

}  // namespace

bool ZXVsLXFightLayer::init() {
    if (!initFight()) return false;
    globals().fightMode = FightMode::OfflineArena;
    instanceRules_ = true;
    createMap(MapType::OfflineArena, kArenaFightMapId);
    setFightArea(0, Helper::visibleSize().width);

    DynamicEntityInfo heroValues = player().getDynamicEntityInfoEx();
    // Clears just the kArenaNoReactions bits, in a local copy that goes to the fighting hero. The
    // & yields an int, hence the cast back to eight bits.
    heroValues.reactionFlags = static_cast<std::uint8_t>(heroValues.reactionFlags & ~kArenaNoReactions);
    if (!createFightingHero(kHeroStart, heroValues)) return false;

    rule_ = {.timeLimit = kTimeLimit, .type = PassRule::KillAll};
    // Only sets the time, 18000 centiseconds or three minutes; the clock does not run yet.
    clock_.set(kTimeLimit);
    if (!createAIPlayer(challengeAnswer())) return false;
    playFightingBGMusic();
    initAI();
    return true;
}

bool ZXVsLXFightLayer::createAIPlayer(const ArenaEnemyRetInfo& answer) {
    const ArenaRoleConfig role = getRoleResources(answer.entity.occupation);
    std::optional<ArenaRival> made = arenaRivalOf(answer, role);
    if (!made) return false;
    const auto monster = Monster::createMonster(kFigureFolder, made->body, answer.entity.roleId, kRivalStart);
    if (!monster) return false;
    rival_ = addChild(monster);
    entities().registerEntity(EntityType::Monster, rival_);
    rival_->setEntityInfo(made->values);
    // Stored on the rival because initAI reads it back to derive the AI values.
    rival_->getArenaRoleConfig() = role;
    // Moves the skills out of the local result; preloadRes later creates them from the rival's own
    // list.
    rival_->getSkillInfoExs() = std::move(made->skills);
    rival_->playAnimation(kRivalGuard, false);
    rival_->createFootNimbus(FootNimbus::Second);
    rival_->setFacesHeroOnAttack(true);
    return true;
}

// Derives the rival a second time, since createAIPlayer keeps only the figure and not the AI
// values. The result is used unchecked: init comes here only after createAIPlayer has got a rival
// from the same answer and role.
void ZXVsLXFightLayer::initAI() {
    std::optional<ArenaRival> made = arenaRivalOf(challengeAnswer(), rival_->getArenaRoleConfig());
    str_ai_property ai = made->ai;
    ai.ownerId = rival_->getID();
    ai.position = {static_cast<int>(rival_->x()), static_cast<int>(rival_->y())};
    // Without a hero the first target stays as arenaRivalOf gave it.
    if (const Player* hero = entities().getMe()) ai.targets.front() = hero->getID();
    // The AI's box is kAiBandMargin narrower than the ground: a band 960 wide leaves it 860.
    // keepRivalInBand still clamps to the full band.
    ai.box = {
        .height = static_cast<int>(band().height), .width = static_cast<int>(band().width) - kAiBandMargin, .left = 0};
    rival_->initAI(ai);
    rival_->setMoveSpeed(ai.speed);
    rival_->startAI();
}

void ZXVsLXFightLayer::preloadRes() {
    if (rival_) {
        for (const auto& [id, skill] : rival_->getSkillInfoExs()) skills().createSkillWithID(rival_, id);
    }
    if (Player* hero = entities().getMe()) {
        for (const auto& [id, skill] : player().skills) {
            // Skills up to the limit are created whatever their slot, those above it only when
            // they sit in one: 150000 with slot -1 is created, 200001 with slot -1 is not.
            if (id <= kLastUnlistedSkill || skill.slot >= 0) skills().createSkillWithID(hero, id);
        }
        preloadFightSounds(*hero);
    }
}

void ZXVsLXFightLayer::onExit() {
    skills().fini();
    FightingGameLayer::onExit();
}

void ZXVsLXFightLayer::onDispose() {
    ArenaOfflineInfo::releaseInstance();
    Singleton<ArenaEnemyRetInfo>::releaseInstance();
    globals().fightMode = FightMode::None;
    FightingGameLayer::onDispose();
}

// ---- The frame.

void ZXVsLXFightLayer::update(float dt) {
    // Stands before the test of ended_, so the hero is still stepped after the fight is over,
    // while the rival is not.
    stepHero(dt);
    if (ended_) return;
    // The one clock of this fight, started when the HUD has loaded.
    countDown(dt);
    checkFightStatus();
    // Tested again because checkFightStatus may have ended the fight in this very frame.
    if (ended_ || !rival_) return;
    rival_->update(dt);
    keepRivalInBand();
}

void ZXVsLXFightLayer::keepRivalInBand() {
    const Rect& area = band();
    rival_->setPosition({std::clamp(rival_->x(), area.x, area.right()), std::clamp(rival_->y(), area.y, area.top())});
}

// The order of the tests settles ties: time running out comes before a death, and the hero's death
// before the rival's, so if both fall in one frame the hero has lost. ended_ is set before each
// report.
void ZXVsLXFightLayer::checkFightStatus() {
    Player* hero = entities().getMe();
    // The test of isRunning keeps a clock that has not been started, or was stopped, from counting
    // as time run out.
    if (clock_.isRunning() && clock_.timeLeft() < 1) {
        ended_ = true;
        clock_.stop();
        if (rival_) rival_->endAI();
        return report(ArenaOutcome::Lost);
    }
    if (hero && hero->isDead()) {
        ended_ = true;
        fallHero();
        return report(ArenaOutcome::Lost);
    }
    if (rival_ && rival_->isDead()) {
        ended_ = true;
        fallRival();
        report(ArenaOutcome::Won);
    }
}

void ZXVsLXFightLayer::fallHero() {
    clock_.stop();
    // Needs a hero on the map; checkFightStatus calls this only after finding him dead.
    Player& hero = *entities().getMe();
    hero.finishRunningSkill();
    hero.enterState<PlayerStateLieDown>();
    hero.update(0);
    if (rival_) rival_->endAI();
    setInputEnabled(false);
}

void ZXVsLXFightLayer::fallRival() {
    clock_.stop();
    // What the body still plays is stopped first, so that it cannot run on over the fallen pose.
    if (FrameAnimationUnit* body = rival_->getFrameAnimationUnit()) body->stopAllActions();
    rival_->stopAnimation();
    rival_->setPassitiveState(true);
    rival_->endAI();
    rival_->setColor({0, 0, 0});
    rival_->playAnimation(kRivalFallen, rival_->isFlipped());
    rival_->setEntityActionType(EntityActionType::LieDown);
    if (FrameAnimationUnit* body = rival_->getFrameAnimationUnit()) body->setPosition({body->x(), 0});
    // A flipped rival is pushed to the right and an unflipped one to the left: from x = 700 to 720
    // or 680. No clamp follows, as update no longer reaches keepRivalInBand.
    rival_->setPosition({rival_->x() + (rival_->isFlipped() ? kFallenPush : -kFallenPush), rival_->y()});
    setInputEnabled(false);
}

}  // namespace oblin
