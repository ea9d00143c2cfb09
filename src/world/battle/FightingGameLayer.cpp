/*
 * Carries a fight from its set-up to its award or loss. extraInit loads the stages and
 * runFightGame begins one; from then on update steps the hero, then the portal, waves and result,
 * and last the clock. Where the fight must wait, for the HUD's countdown, a drama, the result
 * screen or the server, a method posts a request and an observer set in initFight goes on from the
 * answer. Once checkResult has settled outcome_, waves and judging stand still until runFightGame
 * or a revive makes it Undecided again.
 */
#include "world/battle/FightingGameLayer.h"

#include "core/MusicManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "model/city/CPlayersInfo.h"
#include "model/instance/InstanceTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/settings/systemSettingInfo.h"
#include "model/tower/ClimbingTower.h"
#include "net/ResultMap.h"
#include "ui/layout/Pictures.h"
#include "world/battle/HeroLoadout.h"
#include "world/battle/InstDeliverEntity.h"
#include "world/battle/StageProps.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/HitEffectManager.h"

namespace oblin {
namespace {

constexpr Vec2 kStageEntrance{100, 100};
constexpr float kWaveDelay = 2;
constexpr float kAwardDelay = 1.5f;
constexpr float kSlowMotionScale = 0.3f;
// At a scale of 0.3 this lasts 1.5 / 0.3 = 5 real seconds.
constexpr float kSlowMotionSeconds = 1.5f;  // of slowed time
constexpr float kMusicVolume = 0.5f;
constexpr int kRevivePrice = 10;
constexpr Frames kPetSummoning{"900200", "900200", 1, 15};

bool isPrologue() {
    return globals().fightMode == FightMode::Prologue;
}

void postFlag(BattleEvent event, bool on) {
    post(kBattleEvent, NotifyData{event, on});
}

void standHero() {
    Player* hero = entities().getMe();
    if (!hero) return;
    hero->finishRunningSkill();
    hero->enterState<PlayerStateReady>();
}

void playFightMusic() {
    if (systemSettingInfo::getInstance()->muted) return;
    music().playFightingBGMusic();
    music().setBGVolume(kMusicVolume);
}

}  // namespace

// ---- Setting up and leaving.

bool FightingGameLayer::initFight() {
    if (!BaseGameLayer::init()) return false;
    globals().inCity = false;
    globals().initFightArgcFromDB();

    observe(kFightHudBuilt, &FightingGameLayer::fightUILoadFinish);
    observe(kStartCountdownEnded, &FightingGameLayer::waittingTimeEndNotify);
    observe(kScreenShakeDue, &FightingGameLayer::pushShakeScreen);
    observe(kDramaRequested, &FightingGameLayer::onDramaRequested);
    observe(kDramaEnded, &FightingGameLayer::dramaEndNotify);
    observe(kEndTextsStamped, &FightingGameLayer::showAwardTextFinish);
    observe(kResultScreenReady, &FightingGameLayer::instUIFinish);
    observe(kInstanceAwarded, &FightingGameLayer::onGetInsAwardCompleted);
    observe(kReviveAnswered, &FightingGameLayer::reviveRoleDeal);
    observe(kMapSwitchAnswered, &FightingGameLayer::onSwitchCJCompleted);
    return true;
}

bool FightingGameLayer::extraInit() {
    instanceRules_ = true;
    dramasEnabled_ = isShowDramaInfo();
    if (!createFightingHero(kStageEntrance, player().getDynamicEntityInfo())) return false;
    report_.success.heroName = player().mainHero()->name;
    resetWarPetSkill(true);
    addChild(CWarPet::createFightingWarPet());

    loadPassCoinfgFromDB(player().currentInstanceId);
    loadMonsterList();
    runFightGame(0);
    initAllMonsterAI();
    playFightingBGMusic();
    return true;
}

// Returns null if no hero could be made; both layers' set-up then fails, so callers must check.
Player* FightingGameLayer::createFightingHero(Vec2 position, const DynamicEntityInfo& info, bool flipped) {
    Player* hero = createHero(position, flipped);
    if (!hero) return nullptr;
    hero->setEntityInfo(info);
    hero->createFootNimbus(FootNimbus::Third);
    return hero;
}

void FightingGameLayer::setFightArea(float left, float right) {
    setBandEdges(left, right);
    // Read back from band() after the edges are set, so that the globals hold the band as it now
    // is.
    globals().fightArea = {static_cast<int>(left), static_cast<int>(band().width), static_cast<int>(band().height)};
}

void FightingGameLayer::preloadRes() {
    if (player().fightingWarPet != 0) playFrames(kPetSummoning);  // fills the cache
    if (Player* hero = entities().getMe()) {
        preloadHeroSkills(*hero);
        preloadFightSounds(*hero);
    }
    HitEffectManager::getInstance();
}

void FightingGameLayer::playFightingBGMusic() {
    if (!isPrologue()) playFightMusic();  // its title card starts the music
}

void FightingGameLayer::onExit() {
    // The time scale belongs to the engine's stage, not to this layer: a fight left during slow
    // motion would hand it on to the next scene.
    endSlowMotion();
    clock_.stop();
    removeAllMonsters();
    removeAllSupplement();
    CurInstInfo::getInstance()->clear();
    resetWarPetSkill(false);
    // Has to come before fightMode is reset below, since isPrologue reads it.
    if (isPrologue()) closeUnnecessarySkill();
    HitEffectManager::releaseInstance();
    globals().cleanFightArgc();
    globals().fightMode = FightMode::None;
    BaseGameLayer::onExit();
}

// ---- Stages.

const PassConfigData* FightingGameLayer::runningStage() const {
    const auto found = stages_.find(stage_);
    return found == stages_.end() ? nullptr : &found->second;
}

void FightingGameLayer::runFightGame(int stage) {
    stage_ = stage;
    outcome_ = FightOutcome::Undecided;
    if (Player* hero = entities().getMe()) hero->setFaceDirection(EntityFaceType::Right);
    const PassConfigData* config = runningStage();
    if (!config) return;

    scatterSupplies(*this, *config);
    // The exchange stands first so that it is evaluated on each call. Stage 0 finds false and
    // builds; stage 1 finds true and builds only if buildsMapAndRuleOnce_ is off.
    if (!std::exchange(stageBuilt_, true) || !buildsMapAndRuleOnce_) buildMapAndRule();
    field_.beginStage(config->waveGroups);
    reviseFightRule();
    // On the first stage the HUD may not be there yet; fightUILoadFinish then sends the rule when
    // it is.
    if (hud_) pushFightRuleInfo();
    enterSection();
}

void FightingGameLayer::buildMapAndRule() {
    const int instanceId = player().currentInstanceId;
    if (isPrologue())
        createMap(MapType::Prologue, instanceId);
    else
        createInstanceMap(static_cast<MapType>(globals().fightMode), instanceId, stage_);
    getFightRuleFromDB(rule_, instanceId, stage_);
    // Sets the full time of the new rule but does not start the clock; that is left to the HUD,
    // the countdown or the stage curtain.
    clock_.set(rule_.timeLimit);
}

void FightingGameLayer::removeAllSupplement() {
    entities().removeEntityFromType(EntityType::Supply);
}

void FightingGameLayer::openPortal() {
    // Needs a running stage. stepStage has made sure of one before checkResult leads here.
    const Vec2 point = InstDeliverEntity::pointWithin(band(), runningStage()->portal);
    if (!portal_) portal_ = addChild(InstDeliverEntity::creat(point));
}

void FightingGameLayer::collideTeleports() {
    Player* hero = entities().getMe();
    if (!portal_ || !portal_->isActive() || !hero || !portal_->containsPoint(hero->position())) return;

    // The old stage goes first, because runFightGame builds the next map and scatters the next
    // supplies, which a later removal would take away.
    realseLevelResource();
    runFightGame(stage_ + 1);
    standHero();
    hero->setPosition(kStageEntrance);
    hero->playPose(pose::kGuard);
    setInputEnabled(false);
    raiseStageCurtain(*this, [this] { runFightGameCallBack(); });
}

void FightingGameLayer::realseLevelResource() {
    // portal_ must become null here, or openPortal would take the old portal for an open one and
    // the next stage would get none.
    removeChild(std::exchange(portal_, nullptr));
    removeAllSupplement();
    removeInstanceMap();
}

void FightingGameLayer::runFightGameCallBack() {
    if (hud_) hud_->endTouchJoy();
    // A drama may have begun behind the curtain; its end then starts the clock or the countdown
    // instead.
    if (!dramaPlaying_ && outcome_ == FightOutcome::Undecided) clock_.start();
}

// ---- The frame.

void FightingGameLayer::update(float dt) {
    // The clock comes last, so the result is judged on the time left after the previous frame, and
    // time that runs out now loses the fight on the next one. During an automatic walk the stage
    // is not stepped at all.
    stepHero(dt);
    if (!isAutoWalking()) stepStage(dt);
    updateTimepiece(dt);
}

void FightingGameLayer::stepHero(float dt) {
    MessageDispatcher::instance()->dispatchDelayedMessage();
    if (Player* hero = entities().getMe()) hero->update(dt);
    BaseGameLayer::update(dt);
}

void FightingGameLayer::stepStage(float dt) {
    collideTeleports();
    // The tower's field is one screen wide, so its camera stays where it is.
    if (globals().fightMode != FightMode::ClimbingTower) followHero();
    if (const Player* hero = entities().getMe(); goAhead_ && hero && wayAhead().isReachedBy(hero->position()))
        finishGoAhead();
    // The portal above is tested even after the outcome, since it is a won stage that opens it.
    if (outcome_ != FightOutcome::Undecided || !runningStage()) return;

    updateAndCheckMonstersKilled(dt);
    // If the line above has just cleared a wave and the hero is free to go on, beginGoAhead has
    // left NotStarted, and the next wave is created in this same frame.
    if (waves().state() == WaveState::NotStarted && waves().hasWavesLeft()) startWave();
    checkResult();
}

void FightingGameLayer::followHero() {
    using enum EntityActionType;
    const Player* hero = entities().getMe();
    // Scrolling goes on after the hero stops, until the camera has settled.
    if (hero && (hero->isDoing(Walk, Beaten, Attack, Cast) || !isCameraSettled()))
        scrollMapPositionBySize(hero->position());
}

void FightingGameLayer::updateTimepiece(float dt) {
    if (!clock_.isRunning()) return;
    // Counts up even without a pass rule, as the stars are judged on it; countDown lowers the time
    // left only when there is a rule.
    report_.success.elapsed += dt;
    countDown(dt);
}

void FightingGameLayer::countDown(float dt) {
    if (!clock_.isRunning() || rule_.type == PassRule::None) return;
    clock_.advance(dt);
    post(kTimeLeftChanged, clock_.timeLeft());
}

// ---- The HUD.

void FightingGameLayer::fightUILoadFinish() {
    pushFightRuleInfo();
    if (instanceRules_ && rule_.type != PassRule::None) clock_.start();
}

void FightingGameLayer::pushFightRuleInfo() {
    if (!instanceRules_ || rule_.type == PassRule::None) return;
    post(kFightRuleSet, rule_);
    post(kTimeLeftChanged, clock_.timeLeft());
}

void FightingGameLayer::pushUpateKillNum(int killed, int target) {
    // The count is capped at the target: 12 kills with a target of 10 are shown as 10 of 10.
    if (rule_.type != PassRule::None) post(kKillCountChanged, KillCount{std::min(killed, target), target});
}

void FightingGameLayer::setInputEnabled(bool enabled) {
    if (hud_) hud_->setUITouchEnable(enabled);
    postFlag(BattleEvent::Input, enabled);
}

// ---- Waves.

void FightingGameLayer::startWave() {
    field_.createMonstersByIndex(CurInstInfo::getInstance()->monsterCount);
    if (isPrologue() && waves().currentWave() == 0) {
        clock_.stop();  // until the title card asks for the opening drama
        return;
    }
    // The monsters exist but are not yet loose. If a drama plays, dramaEndNotify takes over from
    // here; otherwise the opening wave gets the HUD's countdown and a later one a delay of two
    // seconds.
    if (playDramaByIndex(DramaMoment::BeforeWave)) return;
    if (isOpeningWave())
        startCountDown();
    else
        scheduleOnce(&FightingGameLayer::startCurIndexMonster, kWaveDelay);
}

void FightingGameLayer::startCountDown() {
    clock_.stop();
    if (hud_) hud_->startWaitTime();
}

void FightingGameLayer::waittingTimeEndNotify() {
    startCurIndexMonster();
    if (outcome_ == FightOutcome::Undecided) clock_.start();
}

void FightingGameLayer::startCurIndexMonster() {
    // The call may come from the countdown or a drama's end as well as from the timer, so a timer
    // still pending is dropped lest it start the wave again.
    unschedule(&FightingGameLayer::startCurIndexMonster);
    // A fight that was lost meanwhile keeps its HUD locked; its monsters must be loose all the same for a revive.
    if (outcome_ == FightOutcome::Undecided) setInputEnabled(true);
    field_.startAll();
}

void FightingGameLayer::updateAndCheckMonstersKilled(float dt) {
    // A hero who was busy when the wave fell is tried again here each frame until he stands or
    // walks.
    if (waves().state() == WaveState::GoAheadPending && waves().hasWavesLeft()) beginGoAhead();
    if (waves().state() != WaveState::Running) return;

    field_.step(dt, [this](Monster& monster) { onMonsterDied(monster); });
    const Player* hero = entities().getMe();
    // If the hero died along with the last monster, the wave is not advanced until he has been
    // revived.
    if (!field_.isEmpty() || !hero || hero->isDead()) return;
    field_.removeMachines();
    field_.waves().advance();
    if (waves().hasWavesLeft()) beginGoAhead();
}

void FightingGameLayer::onMonsterDied(Monster& monster) {
    // Sent in whatever mode is played; the tower's layer counts its kills from it.
    post(kTowerFightEvent, NotifyData{TowerFightEvent::MonsterDied, monster.getEntityInfo().kind});
    if (rule_.type == PassRule::KillBosses && monster.isBoss() && waves().isLastWave())
        skillBossGameOverSchedule(monster);
    pushUpateKillNum(waves().killed(), rule_.killTarget);
}

void FightingGameLayer::skillBossGameOverSchedule(Monster& boss) {
    // Taken only while the layer is at its normal scale, so that a position from the middle of a
    // zoom is not kept as the base.
    if (scaleX() == 1) rememberBasePosition();
    boss.finishRunningSkill();
    boss.enterState<MonsterStateHitFly>();
    engine::Stage::instance().setTimeScale(kSlowMotionScale);
    scheduleOnce(&FightingGameLayer::endSlowMotion, kSlowMotionSeconds);
}

void FightingGameLayer::endSlowMotion() {
    engine::Stage::instance().setTimeScale(1);
}

// ---- From one section to the next.

bool FightingGameLayer::canGoAhead() const {
    const Player* hero = entities().getMe();
    return hero && hero->isDoing(EntityActionType::Ready, EntityActionType::Walk);
}

void FightingGameLayer::beginGoAhead() {
    if (hud_) hud_->endTouchJoy();
    if (!canGoAhead()) {
        field_.waves().setState(WaveState::GoAheadPending);
        return;
    }
    field_.waves().setState(WaveState::NotStarted);
    goAhead_ = true;
    postFlag(BattleEvent::GoAheadArrow, true);

    const GoAhead way = wayAhead();
    const Rect meanwhile = way.bandMeanwhile(goType_, band());
    setFightArea(meanwhile.x, meanwhile.right());
    // An unsettled camera makes followHero scroll even before the hero moves.
    if (goType_ == GoType::FreeWalk) unsettleCamera();
    if (goType_ != GoType::AutoWalk) return;

    postFlag(BattleEvent::Input, false);
    const float seconds = walkAhead(way);
    // The layer itself slides while the hero walks, both for the same number of seconds: a section
    // that begins at 800 brings the layer to x = -800. For the other ways of going on, stepStage
    // calls finishGoAhead once the hero gets there.
    run(act::sequence({act::moveTo(seconds, {-way.sectionLeft, y()}), act::call([this] { finishGoAhead(); })}));
}

float FightingGameLayer::walkAhead(const GoAhead& way) {
    // The hero is not checked again, because beginGoAhead gets here only after canGoAhead has
    // found him.
    Player& hero = *entities().getMe();
    const float seconds = way.walkSeconds(x(), hero.x(), hero.getMoveSpeed());
    // A hero within one unit of his place does not walk, but the layer still slides for the time
    // returned.
    if (way.distanceFor(hero.x()) > 1) walkAlong(hero, way, seconds);
    return seconds;
}

void FightingGameLayer::walkAlong(Player& walker, const GoAhead& way, float seconds) {
    walker.setFaceDirection(EntityFaceType::Right);
    walker.enterState<PlayerStateMove>();
    walker.run(act::moveTo(seconds, way.walkTarget(walker.position())));
}

void FightingGameLayer::finishGoAhead() {
    goAhead_ = false;
    postFlag(BattleEvent::GoAheadArrow, false);
    // A fight decided on the way keeps its input locked.
    if (outcome_ == FightOutcome::Undecided) postFlag(BattleEvent::Input, true);
    enterSection();
    if (const Player* hero = entities().getMe(); hero && hero->isDoing(EntityActionType::Walk)) standHero();
}

// ---- Dramas.

bool FightingGameLayer::isShowDramaInfo() const {
    return isPrologue() || globals().instanceNotYetCleared;
}

std::optional<int> FightingGameLayer::dramaOf(DramaMoment when) const {
    if (!dramasEnabled_ || !runningStage()) return std::nullopt;
    // For AfterWave the waves have already been advanced: when wave 2 ends, currentWave() is 3,
    // and 3 - 1 gives the drama of wave 2.
    return runningStage()->dramaAt(waves().currentWave() - (when == DramaMoment::AfterWave ? 1 : 0), when);
}

bool FightingGameLayer::isPlayDramaByIndex(DramaMoment when) const {
    return dramaOf(when).has_value();
}

// On true the fight is halted, with clock and monsters stopped, until dramaEndNotify resumes it.
// On false nothing has changed and the caller must go on by itself.
bool FightingGameLayer::playDramaByIndex(DramaMoment when) {
    const std::optional<int> drama = dramaOf(when);
    if (!drama) return false;
    dramaPlaying_ = true;
    clock_.stop();
    field_.endAiAction();
    if (!isAutoWalking()) standHero();  // or he would be left behind
    post(kDramaDue, NotifyData{*drama});
    return true;
}

// Whoever asks waits for the drama's end, so without one that end has come.
void FightingGameLayer::onDramaRequested(const DramaMoment* when) {
    if (when && !playDramaByIndex(*when)) post(kDramaClosed);
}

void FightingGameLayer::dramaEndNotify() {
    dramaPlaying_ = false;
    // A won fight moves on to its award. The opening wave still owes its countdown, which starts
    // the clock later, except in the prologue, whose monsters are let loose at once like those of
    // later waves.
    if (outcome_ == FightOutcome::Won) {
        scheduleOnce(&FightingGameLayer::insAwardPotocolSchedule, kAwardDelay);
    } else if (isOpeningWave() && !isPrologue()) {
        startCountDown();
    } else if (waves().hasWavesLeft()) {
        startCurIndexMonster();
        clock_.start();
    }
}

// ---- Winning.

FightOutcome FightingGameLayer::checkFightResult() const {
    const Player* hero = entities().getMe();
    if (!hero) return FightOutcome::Undecided;
    // A copy, so that dropping the limit for a fight without instance rules leaves rule_ as it was
    // loaded.
    FightRuleData rule = rule_;
    if (!instanceRules_) rule.timeLimit = 0;
    return Judge::outcome(rule, waves(), clock_.timeLeft(), hero->isDead());
}

void FightingGameLayer::checkResult() {
    if (outcome_ != FightOutcome::Undecided) return;
    // Stored before the handlers run, so an end is handled once and whatever they call already
    // sees it.
    outcome_ = checkFightResult();
    if (outcome_ == FightOutcome::Won)
        successOnCurrentLevel();
    else if (outcome_ == FightOutcome::TimedOut)
        loseOnCurrentLevelByTime();
    else if (outcome_ == FightOutcome::HeroDied)
        loseOnCurrentLevelByDead();
}

void FightingGameLayer::successOnCurrentLevel() {
    standHero();
    field_.killAll();
    field_.removeMachines();
    clock_.stop();
    report_.success.evaluation = Judge::stars(report_.success.elapsed);
    // With three stages, 0 and 1 open a portal and 2 ends the game.
    if (stage_ + 1 < std::ssize(stages_))
        openPortal();
    else
        endGame();
}

void FightingGameLayer::endGame() {
    if (isPrologue()) {
        // Moves past the last wave so that dramaOf finds its AfterWave drama. If there is none,
        // dramaEndNotify is called directly and leads on to the award.
        field_.waves().advance();
        if (!playDramaByIndex(DramaMoment::AfterWave)) dramaEndNotify();
    } else {
        postGetInsAwardPotocol();
    }
}

void FightingGameLayer::postGetInsAwardPotocol() {
    // A boss fight first has the HUD stamp its texts, and kEndTextsStamped then calls
    // showAwardTextFinish; other rules go there straight away.
    if (rule_.type == PassRule::KillBosses)
        after(0, [this] { showAwardTextSchedule(); });
    else
        showAwardTextFinish();
}

// The HUD stamps its end texts, and says when they are done.
void FightingGameLayer::showAwardTextSchedule() {
    post(kEndTextsDue);
}

void FightingGameLayer::showAwardTextFinish() {
    field_.waves().advance();
    // With a drama the award is reached through dramaEndNotify, which adds the delay once more
    // after the drama.
    if (isPlayDramaByIndex(DramaMoment::AfterWave))
        after(kAwardDelay, [this] { playAwardDarmaSchedule(); });
    else
        scheduleOnce(&FightingGameLayer::insAwardPotocolSchedule, kAwardDelay);
}

void FightingGameLayer::playAwardDarmaSchedule() {
    playDramaByIndex(DramaMoment::AfterWave);
}

void FightingGameLayer::insAwardPotocolSchedule() {
    // A boss's slow motion may still be running, and must not reach into the result screen or the
    // city.
    endSlowMotion();
    if (isPrologue()) {
        player().currentMapId = player().previousMapId;
        scenes().showScene(SceneType::MainCity);
    } else if (traitsOf(globals().fightMode).claimAward) {
        // The result screen answers with kResultScreenReady; instUIFinish then claims the award,
        // and kInstanceAwarded brings back the final report.
        post(kFightWon);
    }
}

void FightingGameLayer::instUIFinish() {
    if (const auto claim = traitsOf(globals().fightMode).claimAward) claim(report_.success);
}

void FightingGameLayer::onGetInsAwardCompleted(const NetworkState* answer) {
    report_.kind = InstLogic2UIMsg::Kind::Success;
    // A missing answer is reported as an unknown failure, so the result screen is told in either
    // case.
    report_.state = answer ? *answer : NetworkState{kUnknownFailure};
    if (hud_) report_.success.highestCombo = hud_->highestCombo();
    post(kBattleEvent, NotifyData{BattleEvent::Awarded, report_});
}

// ---- Losing, and leaving.

void FightingGameLayer::loseOnCurrentLevelByTime() {
    report_.kind = InstLogic2UIMsg::Kind::Failed;
    // Time that has run out offers no revive in any mode; a death offers one where the mode's
    // traits allow it.
    reportLoss(false);
}

void FightingGameLayer::loseOnCurrentLevelByDead() {
    reportLoss(traitsOf(globals().fightMode).offersRevive);
}

void FightingGameLayer::reportLoss(bool offersRevive) {
    clock_.stop();
    setInputEnabled(false);
    report_.failure = {.revivePrice = kRevivePrice, .noRevive = !offersRevive};
    post(kFightLost, report_.failure);
}

void FightingGameLayer::reviveRoleDeal(const NotifyData* answer) {
    const int* code = answer ? answer->as<int>() : nullptr;
    Player* hero = entities().getMe();
    // Code 0 means that the revive was granted; otherwise the loss stands as it is.
    if (!code || *code != 0 || !hero) return;

    hero->changeToReadyState();
    hero->becomeInvincible();
    post(kHeroRevived);
    playFightMusic();
    // The fight is reopened only if the hero's death had ended it. The clock then goes on from the
    // time that was left when reportLoss stopped it.
    if (outcome_ != FightOutcome::HeroDied) return;
    outcome_ = FightOutcome::Undecided;
    clock_.start();
    setInputEnabled(true);
}

void FightingGameLayer::onSwitchCJCompleted(const NetworkState* answer) {
    // Once an accepted answer has set switchPending the scene is already changing, so a further
    // answer is ignored.
    if (!globals().switchPending) followSwitchAnswer(answer ? *answer : NetworkState{kUnknownFailure});
}

}  // namespace oblin
