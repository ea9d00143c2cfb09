/*
 * Runs a climb as one stage, number 0, refilled for floor after floor on a map built once. A
 * floor's answer reaches onFloorLoaded, from init if it came early and as an event otherwise; it
 * sets the clock and the crate, and startNextLevel swaps the monsters. The inherited update then
 * drives the floor until its outcome calls one of the overridden end methods, which stop play,
 * report the kills and wait for the server. floorRunning_ chooses between that full frame and one
 * that steps the hero alone.
 */
#include "world/battle/ClimbingTowerFightingLayer.h"

#include "base/Format.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "model/entity/DynamicEntityInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/tower/TowerRules.h"
#include "net/commands/TowerCommands.h"
#include "ui/Helper.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "world/entity/EntityManager.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

// The map and rule of every climb; the palace only chooses the monsters and their crate.
constexpr int kTowerInstance = 20000;
constexpr Vec2 kHeroStart{400, 140};
constexpr Vec2 kCratePlace{400, 200};
constexpr int kFullRate = 100;
constexpr int kLabelZ = 10;
constexpr int kOverlayZ = 10;
constexpr int kRisingTimeZ = 20;
constexpr int kRisingTimeTag = -7484;
constexpr std::uint8_t kOverlayOpacity = 102;

}  // namespace

bool ClimbingTowerFightingLayer::init() {
    if (!initFight()) return false;
    // Must be set before runFightGame. The first call below still builds the map and rule, but the
    // one in startNextLevel skips that; otherwise a new floor would rebuild the map and lose the
    // seconds that onFloorLoaded has just put on the clock.
    buildsMapAndRuleOnce_ = true;
    instanceRules_ = true;
    if (!createFightingHero(kHeroStart, player().getDynamicEntityInfo())) return false;
    loadMonsterList();
    player().currentInstanceId = kTowerInstance;
    loadPassCoinfgFromDB(kTowerInstance);
    runFightGame(0);
    setFightArea(0, Helper::visibleSize().width);
    initAllMonsterAI();
    playFightingBGMusic();
    floorLabel_ = place(this, label("", regular(24)), {400, 435}).z(kLabelZ);

    observe(kTowerFightEvent, &ClimbingTowerFightingLayer::onNotifyCallback);
    observe(kTowerHudEvent, &ClimbingTowerFightingLayer::onSettlement);
    // The rule shows as the HUD comes, but a floor's clock runs only from its countdown's end.
    observe(kFightHudBuilt, [this] { clock_.stop(); });
    // The tower's screen asked for the first floor before this layer was there to hear the answer.
    if (const std::optional<ClimbingFloorInfo> early = ClimbingFloorAnswer::getInstance()->take())
        onFloorLoaded(*early);
    else
        awaitAnswer();
    return true;
}

void ClimbingTowerFightingLayer::onEnter() {
    FightingGameLayer::onEnter();
    updateLayerDesc();
    if (!overlay_) buildOverlay();
}

void ClimbingTowerFightingLayer::update(float dt) {
    // Between floors the stage is not stepped, so no wave starts and no result is judged, while
    // the hero and the delayed messages go on.
    if (floorRunning_)
        FightingGameLayer::update(dt);
    else
        stepHero(dt);
}

// ---- Floors.

void ClimbingTowerFightingLayer::onNotifyCallback(const NotifyData* event) {
    if (!event) return;
    switch (event->type<TowerFightEvent>()) {
        case TowerFightEvent::NextFloor:
            showWaittingLayer();
            // The counts last until the next floor is asked for, because the reports at a floor's
            // end still read them.
            monstersKilled_ = bossesKilled_ = 0;
            return awaitAnswer();
        case TowerFightEvent::FloorLoaded:
            ClimbingFloorAnswer::getInstance()->take();
            if (const auto* floor = event->as<ClimbingFloorInfo>()) onFloorLoaded(*floor);
            return;
        case TowerFightEvent::TimeAdded:
            if (const auto* extra = event->as<ClimbingExtraTime>()) onTimeAdded(*extra);
            return;
        case TowerFightEvent::MonsterDied: return onMonsterKilled(*event);
    }
}

void ClimbingTowerFightingLayer::onFloorLoaded(const ClimbingFloorInfo& floor) {
    unschedule(&ClimbingTowerFightingLayer::onAnswerMissing);
    removeAllSupplement();
    // A refused floor stops here, before the clock, the crate or floorRunning_ is touched, and the
    // HUD gets the same event as after a wait that ran out.
    if (floor.result != 0) return post(kTowerHudEvent, NotifyData(TowerHudEvent::Unanswered));

    // Countdown::set takes centiseconds, unlike addSeconds: a floor of 90 seconds is set as 9000.
    clock_.set(floor.seconds * kCentisecondsPerSecond);
    palace_ = floor.palace;
    monsterCount_ = floor.monsterCount;
    level_ = floor.floor;
    // runFightGame(0) scatters the supplies of this entry, so it is filled before startNextLevel.
    PassConfigData& stage = stages_[0];
    stage.supplies = {{TowerRules::timeSupplyOf(palace_), kCratePlace}};
    stage.supplyRate = kFullRate;
    showWaittingLayer();
    startNextLevel();
}

void ClimbingTowerFightingLayer::startNextLevel() {
    updateLayerDesc();
    removeAllMonsters();
    entities().removeEntityFromType(EntityType::Monster);
    SkillManager::instance()->removeSkillAndCleanupResExceptMe();
    // Comes after the old monsters and skills are gone, so that what only they used can go too,
    // and before the new list is loaded.
    resources().removeUnusedResources();
    loadMonsterList();
    // Also puts the outcome back to Undecided; with the last floor's result still standing,
    // stepStage would start no wave.
    runFightGame(0);
    initAllMonsterAI();
    hideWaittingLayer();
    floorRunning_ = true;
}

void ClimbingTowerFightingLayer::waittingTimeEndNotify() {
    // The base looses the monsters and starts the clock before the server is told that the floor
    // has begun.
    FightingGameLayer::waittingTimeEndNotify();
    setInputEnabled(true);
    TowerCommands::postClimbingNoticeStart();
}

void ClimbingTowerFightingLayer::reloadMap(int /*level*/) {
    createInstanceMap(static_cast<MapType>(globals().fightMode), player().currentInstanceId, 0);
}

void ClimbingTowerFightingLayer::updateLayerDesc() {
    if (!floorLabel_) return;
    const int palace = player().towerPalace;
    // Nothing is shown before the first floor has come.
    floorLabel_->setText(palace_ == 0 ? std::string()
                                      : formatText("%s:%d%s", TowerRules::getPalaceNameByID(palace),
                                                   TowerRules::floorOf(level_, palace), text("CLIMBING_TOWER_LAYER")));
}

// Built once the layer is on its scene and kept, so that going on to a floor draws no new words.
void ClimbingTowerFightingLayer::showWaittingLayer() {
    // buildOverlay does nothing while the layer has no parent, so overlay_ can still be null
    // afterwards.
    if (!overlay_) buildOverlay();
    if (overlay_) overlay_->setVisible(true);
}

void ClimbingTowerFightingLayer::hideWaittingLayer() {
    if (overlay_) overlay_->setVisible(false);
}

void ClimbingTowerFightingLayer::buildOverlay() {
    engine::Node* scene = parent();
    if (!scene) return;
    const Size window = Helper::visibleSize();
    const auto overlay = engine::create<engine::ColorLayer>(kBlack.withAlpha(kOverlayOpacity));
    place(overlay.get(), label(text("CLIMBING_TOWER_FIGHTING_WAIT_TIPS"), regular(24)),
          {window.width * 0.5f, window.height * 0.3f});
    // The overlay hangs on the parent, so it does not move with this layer, and the weak overlay_
    // does not keep it alive.
    overlay_ = scene->addChild(overlay, kOverlayZ);
    overlay_->setVisible(false);
}

void ClimbingTowerFightingLayer::onTimeAdded(const ClimbingExtraTime& extra) {
    if (extra.result != 0) return;
    clock_.addSeconds(extra.seconds);
    // countDown posts the time only while the clock runs, so the gain is posted here to show even
    // when it stands.
    post(kTimeLeftChanged, clock_.timeLeft());
    removeChildByTag(kRisingTimeTag);
    place(this, picture("14701032"), {400, 250}, kRisingTimeTag)
        .z(kRisingTimeZ)
        .run(act::sequence({act::moveBy(1.5f, {0, 150}), act::fadeOut(0.5f), act::removeSelf()}));
}

void ClimbingTowerFightingLayer::onMonsterKilled(const NotifyData& event) {
    const auto* kind = event.as<AttributeKind>();
    if (!kind) return;
    if (*kind == AttributeKind::Monster) ++monstersKilled_;
    if (*kind == AttributeKind::Boss) ++bossesKilled_;
}

// ---- A floor's end.

void ClimbingTowerFightingLayer::successOnCurrentLevel() {
    // This runs inside the base's update: with the clock stopped, the updateTimepiece that follows
    // in the same frame takes nothing more off.
    endFloor();
    TowerCommands::postClimbingGetFightingAward(player().towerPalace, player().towerFloor, bossesKilled_,
                                                monstersKilled_);
    awaitAnswer();
}

void ClimbingTowerFightingLayer::loseOnCurrentLevelByTime() {
    reportLoss(TowerLoss::ByTime);
}

void ClimbingTowerFightingLayer::loseOnCurrentLevelByDead() {
    reportLoss(TowerLoss::ByDeath);
}

// Stands in for the base's reportLoss, so a lost floor posts no kFightLost and with it no offer of
// a revive.
void ClimbingTowerFightingLayer::reportLoss(TowerLoss loss) {
    endFloor();
    post(kTowerFloorLost, static_cast<int>(loss));
    TowerCommands::postClimbingNoticeEnd(player().towerPalace, player().towerFloor, bossesKilled_, monstersKilled_);
    awaitAnswer();
}

void ClimbingTowerFightingLayer::endFloor() {
    floorRunning_ = false;
    clock_.stop();
    setInputEnabled(false);
}

// ---- Answers that do not come.

void ClimbingTowerFightingLayer::awaitAnswer() {
    scheduleOnce(&ClimbingTowerFightingLayer::onAnswerMissing, kAnswerSeconds);
}

void ClimbingTowerFightingLayer::onSettlement(const NotifyData* event) {
    // The topic also carries the Unanswered that this layer posts itself; a won or lost floor is
    // what ends the wait.
    if (event && (event->is(TowerHudEvent::FloorWon) || event->is(TowerHudEvent::FloorLost))) {
        unschedule(&ClimbingTowerFightingLayer::onAnswerMissing);
    }
}

void ClimbingTowerFightingLayer::onAnswerMissing() {
    post(kTowerHudEvent, NotifyData(TowerHudEvent::Unanswered));
}

}  // namespace oblin
