/*
 * Builds the end screen of a fight in one of two forms and handles how the player goes on from
 * there. A victory starts the rings, whose callback slides in the tally's panels; the result
 * arrives later through setSucceedDialog, and the end of the tally or a timer unlocks the leave
 * button. A defeat offers a revive when one is allowed and otherwise closes by itself. Both forms
 * leave through switchScreen, which asks the server and falls back on a forced switch to the city.
 */
#include "screens/battle/result/InstAwardEndLayer.h"

#include "core/MusicManager.h"
#include "engine/draw/ColorLayer.h"
#include "model/battle/BattleTopics.h"
#include "model/city/CPlayersInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/InstanceCommands.h"
#include "net/commands/TeamFightCommands.h"
#include "screens/battle/result/HeroRings.h"
#include "screens/battle/result/ResultTally.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "world/battle/FightModes.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin {
namespace {

// How long the screen waits for the server, or for a player who has only one choice.
constexpr float kPatienceSeconds = 10;
constexpr int kLastLevelWithBackHint = 20;
constexpr TextStyle kReviveNumber = rounded(17, kGreen);

void playInsteadOfMusic(std::string_view sound) {
    music().stopBGMusic();
    music().playSoundWithFile(sound);
}

int freeRevives() {
    const CRoleInfo* hero = player().mainHero();
    // No hero counts as no free revive, so the revive is then offered and requested as a paid one.
    return hero ? hero->reviveCount : 0;
}

// A mode without a value here has no revive request, and requestRevive sends nothing for it.
std::optional<ReviveFight> reviveFightOf(FightMode mode) {
    switch (mode) {
        case FightMode::Instance: return ReviveFight::Instance;
        case FightMode::TownDemon: return ReviveFight::Elite;
        case FightMode::MultiPlayerInstance: return ReviveFight::Team;
        default: return std::nullopt;
    }
}

void postExit() {
    if (globals().fightMode == FightMode::MultiPlayerInstance) {
        TeamFightCommands::postPVE_LeaveBattle(CurPveInstInfo::getInstance()->fightId);
    } else {
        postGivingUp();
    }
}

}  // namespace

engine::Ref<InstAwardEndLayer> InstAwardEndLayer::createSucceedDialog() {
    auto layer = engine::create<InstAwardEndLayer>();
    layer->setSucceedUI();
    playInsteadOfMusic("pass_fight");
    return layer;
}

engine::Ref<InstAwardEndLayer> InstAwardEndLayer::createFailedDialog(const InstFailedMsg& failure) {
    auto layer = engine::create<InstAwardEndLayer>();
    layer->setFailedDialog(failure);
    playInsteadOfMusic("fail");
    return layer;
}

bool InstAwardEndLayer::init() {
    observe(kFightLeaveForced, &InstAwardEndLayer::switchCJByForce);
    // An answer to the map switch cancels the forced switch that switchScreen has scheduled.
    observe(kMapSwitchAnswered, [this] { unschedule(&InstAwardEndLayer::switchCJByForce); });
    return true;
}

void InstAwardEndLayer::onButtondown(Node* button) {
    // The revive button is the only one with an action of its own; a press on another button that
    // arrives here tries to leave.
    if (button == reviveButton_) return requestRevive();
    ItemTips::close();
    switchScreen();
}

// ---- Victory.

// The fighters stay in sight behind the tally, but not their name plates, which would read through its rows.
void InstAwardEndLayer::hideNamePlates() {
    for (const EntityType type : {EntityType::Me, EntityType::TeamMate, EntityType::OtherPlayer}) {
        for (const engine::Ref<Player>& figure : entities().getEntitysFromType<Player>(type)) {
            if (PlayerNameInfoWidget* plate = figure->getNameInfo()) plate->setVisible(false);
        }
    }
}

void InstAwardEndLayer::setSucceedUI() {
    place(engine::create<engine::ColorLayer>(kBlack.withAlpha(153)));
    hideNamePlates();
    showCircleEffect();
    place(nineSlice("10501033", {800, 55}), {400, 452});
    place(nineSlice("10501033", {800, 55}), {400, 27.5}).rotated(180);
    place(picture("10501019"), {580, 431});
    // Locked until setBackBtnEnabelSchedule runs; switchScreen reads this state and refuses to
    // leave before then.
    leaveButton_ = place(button(kBackButton), {746, 25}).enabled(false);
    tally_ = place(engine::create<ResultTally>([this] { setBackBtnEnabelSchedule(); }));
    scheduleOnce(&InstAwardEndLayer::setBackBtnEnabelSchedule, kPatienceSeconds);
    waitForServer();
}

bool InstAwardEndLayer::setSucceedDialog(const InstSucceedMsg& result) {
    if (tally_) tally_->start(result);
    return tally_ != nullptr;
}

void InstAwardEndLayer::showCircleEffect() {
    // tally_ is still null when the rings are created, since setSucceedUI sets it afterwards. This
    // works because these rings spin up first and call back a second later; steady rings would
    // call back at once and meet the null pointer.
    place(engine::create<HeroRings>([this] { tally_->showPassEvaluate(); }));
}

// When the tally ends or patience does, whichever comes first.
void InstAwardEndLayer::setBackBtnEnabelSchedule() {
    // Both the tally and the timer end here, and only the first may act. If the tally ends after 6
    // seconds and the player leaves at 8, the timer at 10 would otherwise unlock the leave button
    // again and add a second arrow.
    if (std::exchange(mayGoBack_, true)) return;
    leaveButton_->setEnable(true);
    addBackArrow();
}

void InstAwardEndLayer::addBackArrow() {
    const CRoleInfo* hero = player().mainHero();
    // Level 20 still gets the arrow, level 21 does not.
    if (!hero || hero->level > kLastLevelWithBackHint) return;
    Node* hint = place(engine::create<Node>(), {620, 25}).run(bob({10, 0}));
    place(hint, picture("12901002")).scale(0.9f);
    place(hint, label(text("INSTANCE_AWARD_END_BACK"), rounded(17, {39, 34, 3})), {-10, 0});
}

// ---- Defeat.

void InstAwardEndLayer::setFailedDialog(const InstFailedMsg& failure) {
    CPopWinList::getInstance()->getStrongerPending = true;
    Node* panel = place(picture("10501041"), {400, 249});
    place(panel, picture("10501040"), {227, 236});
    place(panel, picture("10501018"), {227, 172});
    // Alone, the button stands at 227, in line with the pictures above it; with a revive on offer
    // it moves left to 130 to make room for the revive button at 326.
    leaveButton_ = place(panel, button(kDialogButton, "9805054"), {failure.noRevive ? 227 : 130, 39});
    if (!failure.noRevive) return offerRevive(panel, failure.revivePrice);

    place(panel, picture("9805057"), {227, 82});
    // Only a defeat without a revive has this timer; with the choice open, the screen waits for
    // the player.
    scheduleOnce(&InstAwardEndLayer::AutoClose, kPatienceSeconds);
}

void InstAwardEndLayer::offerRevive(Node* panel, int price) {
    if (freeRevives() > 0) {
        place(panel, picture("9805056"), {227, 82});
        // With 3 free revives the two numbers read 1 and 3. They are placed on the layer, not on
        // the panel, so their positions are in screen-wide coordinates.
        place(label(1, kReviveNumber), {269, 215}).anchor(kLeftMiddle).z(99);
        place(label(freeRevives(), kReviveNumber), {531, 215}).anchor(kLeftMiddle).z(99);
    } else {
        place(panel, picture("10501044"), {207, 90});
        place(panel, label(price, kReviveNumber), {150, 79});
    }
    reviveButton_ = place(panel, button(kDialogButton, "9805052"), {326, 39});
    // Observed only after the button exists, because reviveRoleDeal enables it again on a failure.
    observe(kReviveAnswered, &InstAwardEndLayer::reviveRoleDeal);
}

void InstAwardEndLayer::requestRevive() {
    // Counted anew at the press, so the request follows the hero's present count and not the one
    // shown when the panel was built.
    const bool paid = freeRevives() < 1;
    globals().noFreeRevive = paid;
    const auto fight = reviveFightOf(globals().fightMode);
    if (!fight) return;
    // A second press before the answer would pay twice.
    reviveButton_->setEnable(false);
    InstanceCommands::postRereviveRolePotocol(*fight, paid);
}

void InstAwardEndLayer::reviveRoleDeal(const NotifyData* answer) {
    // Three cases: 0 is a success and closes the screen, another number is a refusal and lets the
    // player try again, and an answer without a number also asks for the way back to the city.
    const int* result = answer ? answer->as<int>() : nullptr;
    if (result && *result == 0) {
        showTipOf("REVIVE_INSTANCE_ROLE_SUCCE");
        return removeFromParent();
    }
    showTipOf("REVIVE_INSTANCE_ROLE_FAIL");
    reviveButton_->setEnable(true);
    if (!result) postSwitchBackToCity();
}

// ---- Leaving. The battle switches the scene when the server agrees.

void InstAwardEndLayer::switchScreen() {
    // The leave button's state serves as the lock for each way in here, the automatic close
    // included. Once it is disabled below, further presses send no second exit.
    if (globals().switchPending || !leaveButton_->isEnable()) return;
    leaveButton_->setEnable(false);
    postExit();
    postSwitchBackToCity();
    scheduleOnce(&InstAwardEndLayer::switchCJByForce, kPatienceSeconds);
}

void InstAwardEndLayer::switchCJByForce() {
    if (globals().inCity || globals().switchPending) return;
    // Set before the scene is shown, so that switchScreen and a second forced switch both stop at
    // their checks.
    globals().switchPending = true;
    scenes().showScene(SceneType::MainCity);
}

}  // namespace oblin
