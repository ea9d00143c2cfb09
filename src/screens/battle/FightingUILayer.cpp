/*
 * Joins the player's controls to the battle and the battle's reports to the screen. Joystick,
 * attack and skill buttons become messages to the hero's entity, while events from the battle go
 * to the bars, the combo count, the arrows and the result screens. Two switches govern the
 * controls: setUITouchEnable() for what is shown and enabled, and inputAccepted_ for whether
 * anything reaches the hero. A lost connection ends the fight here, and results that come later
 * are ignored.
 */
#include "screens/battle/FightingUILayer.h"

#include "base/Log.h"
#include "core/Ladder.h"
#include "engine/draw/FrameCache.h"
#include "engine/scene/Stage.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/battle/ComboCounter.h"
#include "screens/battle/EndTextLayer.h"
#include "screens/battle/FighterBars.h"
#include "screens/battle/RuleBoard.h"
#include "screens/battle/StartCountdown.h"
#include "screens/battle/result/InstAwardEndLayer.h"
#include "ui/Layout.h"
#include "world/battle/FightModes.h"
#include "world/entity/EntityManager.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Player.h"
#include "world/map/BaseGameLayer.h"
#include "world/skill/SkillTables.h"

namespace oblin {
namespace {

// Added before the HUD is built and removed in onExit(), so both loops must walk the same list.
constexpr std::string_view kSheets[] = {"20000/10501.plist", "20000/13601.plist"};
constexpr Vec2 kAttackButtonPlace{733, 61};
// By slot.
constexpr Vec2 kSkillButtonPlaces[] = {{622, 50}, {656, 144}, {749, 173}, {521, 50}, {749, 278}};
// The ids up to here are normal attacks and the skills of monsters.
constexpr int kLastSkillWithoutButton = 200000;
constexpr float kStepsPerSecond = 60;
// Above the arrows and the closing words, which stand at 1.
constexpr int kResultZ = 2;

constexpr int kMapSwitchRefused = 17;
constexpr ResultTip kLeaveTips[] = {{kMapSwitchRefused, "BACK_CITY_SWITCH_CJ_FAIL"},
                                    {kAnyOtherCode, "BACK_CITY_UNKNOW_ERROR"}};

// May return null, so callers test the result before they use it.
template <class Record>
const Record* recordOf(const NotifyData& event) {
    check(event.hasRecord(), "a battle event without its record");
    return event.as<Record>();
}

bool isFight(auto... modes) {
    return ((globals().fightMode == modes) || ...);
}

// In these modes setUITouchEnable() shows and hides the exit along with the controls; in the
// others it leaves the exit alone.
bool exitComesWithControls() {
    using enum FightMode;
    return isFight(Instance, TownDemon, MultiPlayerInstance, OfflineArena);
}

// A duel between players asks according to whether it is already won; every result but Won gets
// the other text. Modes not named here get an empty question.
std::string exitQuestion() {
    if (exitComesWithControls()) return text("EXIT_FIGHT_SHOW_TEXT");
    if (isFight(FightMode::ClimbingTower)) return text("CLIMBING_TOWER_IS_EXIT");
    if (!isFight(FightMode::OnlinePvp)) return {};
    return text(globals().pvpMatchResult == PvpMatchResult::Won ? "PVE_ENSURE_EXIT_FIGHT_SUCCESS_AREADY"
                                                                : "PVE_ENSURE_EXIT_FIGHT_FAIL_AREADY");
}

}  // namespace

// ---- Building.

bool FightingUILayer::init() {
    preloadUIRes();
    uiSetup();
    return true;
}

void FightingUILayer::uiSetup() {
    createJoystick();
    createAttackButton();
    createSkillButtons();
    bars_ = place(engine::create<FighterBars>());
    combo_ = place(engine::create<ComboCounter>());
    createGoAheadArrows();
    place(engine::create<RuleBoard>());
    // The prologue cannot be left: its exit is hidden and disabled, and setUITouchEnable() does
    // not bring it back.
    const bool mayExit = !isFight(FightMode::Prologue);
    exitButton_ = place(button(kBackButton), {56, 370}, Tag::Exit).visible(mayExit).enabled(mayExit);

    // The handlers use the bars, the combo and the buttons without a null test, so they are
    // registered only once those exist.
    observe(kBattleEvent, &FightingUILayer::notifyCenterCallBack);
    observe(kEndTextsDue, &FightingUILayer::showAwardEndStart);
    observe(kFightWon, &FightingUILayer::onShowInstSuccess);
    observe(kFightAwardsArrived, &FightingUILayer::onGetInsAwardCompleted);
    observe(kFightLost, &FightingUILayer::onShowInstFailed);
    observe(kFightLeaveAnswered, &FightingUILayer::showChangeScreenTip);
    observe(kConnectionLost, &FightingUILayer::onConnectionLost);

    // The controls start switched off. In duels closeWaitTime() turns them on; in other modes the
    // end of the countdown is only posted.
    setUITouchEnable(false);
    scheduleUpdate();
    // Comes last, so that whoever hears it finds the HUD complete.
    post(kFightHudBuilt);
}

void FightingUILayer::preloadUIRes() {
    for (const std::string_view sheet : kSheets) engine::frames().addSheet(sheet);
}

void FightingUILayer::onExit() {
    // Its question stands on the scene, and goes with the HUD that asked it.
    closeExitDialog();
    for (const std::string_view sheet : kSheets) engine::frames().removeSheet(sheet);
}

void FightingUILayer::createJoystick() {
    const Player* hero = entities().getMe();
    // The hero's speed is spread over 60 steps a second: a speed of 180 gives 3 a step. Without a
    // hero the step is 0.
    const float step = hero ? hero->getMoveSpeed() / kStepsPerSecond : 0;
    joystick_ = addChild(engine::create<Joystick>(Vec2{82, 75}, Helper::visibleSize().width / 2, step, "11701002"));
    joystick_->setDelegate(this);
}

void FightingUILayer::createAttackButton() {
    attackButton_ = place(darkButton(kSkillIconFolder + "210000.png"), kAttackButtonPlace, Tag::Attack);
    attackButton_->setClickSound(false);
    place(picture("11701004"), kAttackButtonPlace);
}

void FightingUILayer::createSkillButtons() {
    for (const auto& [id, learnt] : player().skills) {
        // The slot indexes kSkillButtonPlaces, so only 0 to 4 may pass. An id of exactly 200000 is
        // still skipped.
        if (id <= kLastSkillWithoutButton || learnt.slot < 0 || learnt.slot >= std::ssize(kSkillButtonPlaces)) continue;
        SkillInfo skill;
        Skills::getSkillInfoByID(id, &skill);
        // The record starts out blank, so an icon that is still empty shows that the lookup filled
        // in nothing.
        if (!check(!skill.icon.empty(), "an equipped skill is not in the table")) continue;
        addSkill(learnt.slot, id, kSkillButtonPlaces[learnt.slot], kSkillIconFolder + skill.icon + "_1.png",
                 skill.coolDown, "11701005");
    }
}

void FightingUILayer::addSkill(int slot, int skillId, Vec2 at, std::string_view pictureFile, float coolDown,
                               std::string_view icon) {
    // Made with the first button. A hero with no skill equipped has no bar, which is why
    // setUITouchEnable() tests for null.
    if (!skillBar_) {
        skillBar_ = addChild(engine::create<SkillUI>());
        skillBar_->setDelegate(this);
    }
    skillBar_->addskillButton(slot, skillId, at, pictureFile, coolDown, icon);
}

void FightingUILayer::createGoAheadArrows() {
    // Both arrows hang on one node, so that showing, hiding and bobbing it moves them together.
    goAhead_ = place(engine::create<Node>()).z(1).hidden();
    place(goAhead_, picture("11501022"), {676, 322}).scale(0.5f);
    place(goAhead_, picture("13501016"), {748, 322}).scale(0.5f);
}

// ---- The controls.

void FightingUILayer::setUITouchEnable(bool enabled) {
    joystick_->setVisible(enabled);
    if (exitComesWithControls()) exitButton_->setVisible(enabled);
    if (skillBar_) skillBar_->setButtonsEnabled(enabled);
    attackButton_->setEnable(enabled);
}

// The attack button answers for all the controls.
bool FightingUILayer::controlsShown() const {
    return attackButton_->isEnable() && attackButton_->isShown();
}

// The buttons keep their look and only the joystick goes; presses are dropped in the handlers,
// which test inputAccepted_.
void FightingUILayer::onEnabelButtons(bool accepted) {
    inputAccepted_ = accepted;
    joystick_->setVisible(accepted);
}

void FightingUILayer::endTouchJoy() {
    joystick_->endtouch();
}

// The hero is both sender and receiver. False when there is no hero or the message is not taken.
bool FightingUILayer::tellHero(MessageId message, MessageExtra extra) {
    const Player* hero = entities().getMe();
    return hero && sendMessage(hero->getID(), hero->getID(), message, extra);
}

// Holding the button down attacks again every frame.
void FightingUILayer::update(float) {
    if (attackButton_->isselected() && attackButton_->isEnable() && attackButton_->isShown()) attackButtonDown();
}

void FightingUILayer::attackButtonDown() {
    if (inputAccepted_) tellHero(MessageId::NormalAttack);
}

void FightingUILayer::onJoyStickUpdate(Node*, float dx, float dy) {
    if (inputAccepted_) tellHero(MessageId::Walk, Vec2{dx, dy});
}

void FightingUILayer::onJoyStickDeactivated(Node*) {
    if (inputAccepted_) tellHero(MessageId::StopWalking);
}

bool FightingUILayer::onSkillUsed(int skillId, int slot) {
    return inputAccepted_ && tellHero(skillButtonMessage(slot), skillId);
}

void FightingUILayer::onButtondown(Node* button) {
    // Does nothing while connected. After a loss, the first press of any button also starts the
    // new login.
    reconnect();
    // A tap can begin and end between two frames, where update() does not see it.
    if (button == attackButton_) return attackButtonDown();
    if (button == exitButton_) return askToExit();
    // The dialog's buttons are not members of the HUD, so they are known by their tags.
    if (button->tag() == DialogWidget::kConfirmTag) return exitFight();
    if (button->tag() == DialogWidget::kCancelTag) onTipLayerCancel();
}

// ---- What the battle reports.

void FightingUILayer::notifyCenterCallBack(const NotifyData* data) {
    if (!data) return;
    switch (data->type<BattleEvent>()) {
        case BattleEvent::EntityChanged:
            if (const auto* info = recordOf<DynamicEntityInfo>(*data)) bars_->updateEntityInfo(*info);
            break;
        case BattleEvent::Awarded:
            // Posted again under its own topic, which brings it back to onGetInsAwardCompleted().
            if (const auto* message = recordOf<InstLogic2UIMsg>(*data)) post(kFightAwardsArrived, *message);
            break;
        case BattleEvent::Combo:
            if (const auto* hits = recordOf<int>(*data)) combo_->onUpdateSeriesAttack(*hits);
            break;
        case BattleEvent::GoAheadArrow:
            if (const auto* shown = recordOf<bool>(*data)) onShowGoAhead(*shown);
            break;
        case BattleEvent::Input:
            if (const auto* accepted = recordOf<bool>(*data)) onEnabelButtons(*accepted);
            break;
    }
}

int FightingUILayer::highestCombo() const {
    return combo_->highest();
}

void FightingUILayer::showAwardEndStart() {
    place(engine::create<EndTextLayer>()).z(1);
}

void FightingUILayer::onShowGoAhead(bool shown) {
    // The two share a place, and most waves end in a combo.
    combo_->setVisible(!shown);
    // A bob stopped midway leaves the node off its place; without the reset the next one would
    // start from there.
    goAhead_->stopAllActions();
    goAhead_->setPosition({});
    goAhead_->setVisible(shown);
    if (shown) goAhead_->run(bob({20, 0}, 0.3f));
}

void FightingUILayer::startWaitTime() {
    // A second call replaces the running countdown, so two never stand on the screen together.
    if (countdown_) countdown_->removeFromParent();
    countdown_ = place(engine::create<StartCountdown>([this] { closeWaitTime(); }), Helper::center()).get();
}

void FightingUILayer::hideWaitLayer() {
    if (countdown_) countdown_->setVisible(false);
}

// A fight between players has no wave to start: the controls come on, and that is all.
void FightingUILayer::closeWaitTime() {
    removeChildByTag(Tag::CountdownCompanion);
    if (!isFight(FightMode::OnlinePvp, FightMode::GuildWar)) return post(kStartCountdownEnded);
    setUITouchEnable(true);
    // A guild war's duel gets its controls but no exit.
    exitButton_->setVisible(isFight(FightMode::OnlinePvp));
}

// ---- The result screens.

InstAwardEndLayer* FightingUILayer::victoryScreen() const {
    return childByTag<InstAwardEndLayer>(Tag::Victory);
}

void FightingUILayer::onShowInstSuccess() {
    if (lineLost_) return;
    closeExitDialog();
    // The whole HUD is hidden except the connection dialog. The victory screen is placed after the
    // loop, or it would be hidden as well.
    for (const engine::Ref<Node>& child : children()) child->setVisible(child.get() == connectionDialog_);
    place(InstAwardEndLayer::createSucceedDialog(), {}, Tag::Victory).z(kResultZ);
}

void FightingUILayer::onGetInsAwardCompleted(const InstLogic2UIMsg* message) {
    InstAwardEndLayer* screen = victoryScreen();
    // Awards are used only when the victory screen already stands and the answer is a success;
    // otherwise the waiting goes on.
    if (!screen || !message || !message->state.ok() || message->kind != InstLogic2UIMsg::Kind::Success) return;
    InstSucceedMsg result = message->success;
    // The awards shown are those kept in CurInstInfo, not those of the message.
    result.awards = CurInstInfo::getInstance()->awards;
    if (const CRoleInfo* hero = player().mainHero()) result.heroName = hero->name;
    stopWaiting();
    screen->setSucceedDialog(result);
}

void FightingUILayer::onShowInstFailed(const InstFailedMsg* failure) {
    if (!failure || lineLost_) return;
    closeExitDialog();
    // An earlier offer goes first, so that a second fall does not stack two.
    removeChildByTag(Tag::ReviveOffer);
    // With no revival the fight is over, and the player's map is again the one he came from.
    if (failure->noRevive) player().currentMapId = player().previousMapId;
    place(InstAwardEndLayer::createFailedDialog(*failure), {}, failure->noRevive ? Tag::Defeat : Tag::ReviveOffer)
        .z(kResultZ);
}

// ---- Leaving, and losing the connection.

void FightingUILayer::askToExit() {
    // The slow motion of a falling boss.
    engine::Stage& stage = engine::Stage::instance();
    // Raises a slowed clock to normal but never slows a fast one: 0.3 becomes 1, while 2 stays 2.
    if (isFight(FightMode::Instance, FightMode::TownDemon)) stage.setTimeScale(std::max(stage.timeScale(), 1.f));

    const std::string question = exitQuestion();
    const auto dialog = DialogWidget::createDialogWidget(this, ButtonType::Two);
    dialog->addTitleContent(question);
    // The fight's marquee scrolls through the middle of the screen, where the question stands: it goes over it.
    dialog->showDialog(parent() ? parent() : this);
    dialog->setZ(ladder::kDialog);
    exitDialog_ = dialog;
    setTipLayerString(question);
}

void FightingUILayer::closeExitDialog() {
    if (exitDialog_) exitDialog_->closeDialog();
}

void FightingUILayer::exitFight() {
    onTipLayerOK();
    const auto postExit = traitsOf(globals().fightMode).postExit;
    // A mode without an exit message cannot be left this way: the dialog is answered and nothing
    // more happens.
    if (!postExit) return;
    // Keeps a second tap from sending the exit twice; showChangeScreenTip() enables the button
    // again if leaving is refused.
    exitButton_->setEnable(false);
    postExit();
    menuCallbackGotoMainGameScene();
}

void FightingUILayer::menuCallbackGotoMainGameScene() {
    postSwitchBackToCity();
}

void FightingUILayer::showChangeScreenTip(const NetworkState* state) {
    // Success needs no word here. A missing state counts as an unknown error.
    if (state && state->ok()) return;
    showResultTip(state ? state->code : kAnyOtherCode, kLeaveTips);
    exitButton_->setEnable(true);
}

// Whatever the fight still offers needs the server: its controls, the exit and the result panels. The dialog is left
// as the one thing that asks, and the fight is over.
void FightingUILayer::onConnectionLost() {
    // The two flags part ways later: reconnect() sets connected_ again, while lineLost_ stays, so
    // a late victory or defeat opens no screen.
    connected_ = false;
    lineLost_ = true;
    closeExitDialog();
    for (const Tag panel : {Tag::ReviveOffer, Tag::Defeat, Tag::Victory}) removeChildByTag(panel);
    setUITouchEnable(false);
    onEnabelButtons(false);
    // Input is already refused at this point, so letting go of the joystick sends the hero
    // nothing.
    endTouchJoy();
    // A second loss reuses the dialog that is still open.
    if (!connectionDialog_) connectionDialog_ = alert(text("TIP_CONNECTION_LOST"), &FightingUILayer::reconnect);
    setTouchEnabledBelow(this, false, connectionDialog_.get());
}

// The game layer carries on from the login's answer.
void FightingUILayer::reconnect() {
    // Only the first call after a loss finds false and logs in; further taps find true and return.
    if (std::exchange(connected_, true)) return;
    if (BaseGameLayer* world = globals().getCurrentBaseGameLayer()) world->logInAgain();
}

}  // namespace oblin
