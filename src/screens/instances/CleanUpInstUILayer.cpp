/*
 * Runs the sweep dialog, which is either idle with the order form or running with the turns left,
 * a countdown and its own buttons. The buttons send requests, and the change between the two
 * states follows from the server's answers in notifyCenterCallBack or from an offline report.
 * Finished turns come live, from a speed-up or from that report, and all reach the list through
 * finishOneTime. setHangUpOn enters the running state, and endSweep leaves it and closes the
 * dialog if that was asked for.
 */
#include "screens/instances/CleanUpInstUILayer.h"

#include "base/Log.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/common/Hints.h"
#include "screens/common/Screens.h"
#include "screens/instances/CleanupRightDownInfoWidget.h"
#include "screens/instances/SweepOrderView.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/CTextureWord.h"
#include "ui/widgets/DialogWidget.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin {
namespace {

constexpr Size kListSize{301, 335};
constexpr Vec2 kListCentre{182, 213};
constexpr int kAlreadyRunning = 4;
constexpr std::uint8_t kCountdownOpacity = 200;

enum PartTag {
    kCountdownTag = 100,
    kTipsTag = 101,
    kRunningCaptionTag = 103,
    kTurnsCaptionTag = 808,
};

constexpr ResultTip kSpeedUpTips[] = {{1, "HANGUP_ERROR_YUANBAO"}};

constexpr std::pair<std::string_view, Color> kTips[] = {
    {"HANGUP_TIP_TIPTITILE", kOrange}, {"HANGUP_TIP_TIPTEXT_1", kWhite}, {"HANGUP_TIP_TIPTEXT_2", kWhite},
    {"HANGUP_TIP_TIPTEXT_3", kWhite},  {"HANGUP_TIP_TIPTEXT_4", kWhite}, {"HANGUP_TIP_TIPTEXT_5", kRed},
};

// What the accepted task still lacks: with a target of 10 and a progress of 4 it suggests 6 turns.
// If the task is not among the accepted ones, the usual number is suggested.
int suggestedTurns(int taskId) {
    const CTaskInfo* task = CTaskInfos::getInstance()->find(TaskStatus::Accepted, taskId);
    return task ? task->targetCount - task->progress : SweepOrderView::kUsualTurns;
}

}  // namespace

bool CleanUpInstUILayer::init(int instanceId, int taskId) {
    instanceId_ = instanceId;
    taskId_ = taskId;
    createDialogWithCloseBtn({619, 405}, "9805075");
    buildTurnList();
    buildControls();
    buildProgress();
    // The observer stands before the first request goes out, so no answer can come unheard.
    observe(kSweepEvent, &CleanUpInstUILayer::notifyCenterCallBack);
    network().postUpdateOneTurnAward();
    return countdown_ != nullptr;
}

void CleanUpInstUILayer::buildTurnList() {
    place(nineSlice("11401001", {331, 365}), kListCentre);
    const auto tips = CleanupRightDownInfoWidget::createCleanupRightDownWidget(kListSize);
    for (const auto& [key, color] : kTips) tips->addContent(text(key), color, 18);
    tips_ = place(tips, kListCentre, kTipsTag).anchor(kMiddle);
    // The list has the same place and size as the tips and starts hidden; finishOneTime swaps the
    // two when the first turn is added.
    turnList_ =
        place(kit::UiListBox::createWithSize(kListSize, 0, kit::UiStyleEnum::Vertical), kListCentre, Tag::TurnList)
            .hidden();
    turnList_->setItemAlignment(kit::UiListBox::Alignment::Center);
}

void CleanUpInstUILayer::buildControls() {
    place(nineSlice("11401006", {245, 365}), {482, 213});
    place(nineSlice("11401005", {229, 138}), {482, 165});
    place(picture("11401002"), {482, 249});
    order_ = place(engine::create<SweepOrderView>());
    place(order_, button(kDialogButton, "9805071"), {482, 62}, Tag::Start);
}

void CleanUpInstUILayer::buildProgress() {
    // Everything that belongs to a running sweep hangs on this one node, so showRunning switches
    // it all at once.
    progress_ = place(engine::create<Node>()).hidden();
    place(progress_, picture("12501004"), {483, 327}, kTurnsCaptionTag);
    turnsLeftDigits_ = place(progress_, yellowDigits(), {510, 327}, Tag::TurnsLeft).anchor(kMiddle);
    place(progress_, picture("9805068"), {482, 249}, kRunningCaptionTag);
    countdown_ =
        place(progress_, TimerWidget::createTimer(kOrange, 0.6f), {482, 159}, kCountdownTag).opacity(kCountdownOpacity);
    place(progress_, button(kDialogButton, "9805069"), {423, 62}, Tag::Stop);
    place(progress_, button(kDialogButton, "9805073"), {539, 62}, Tag::SpeedUp);
}

void CleanUpInstUILayer::setInstAndTask(int instanceId, int taskId) {
    instanceId_ = instanceId;
    taskId_ = taskId;
    // Without an instance there is nothing to ask the server, and the form keeps its number of
    // turns.
    if (instanceId == kNone) return;
    order_->showTurns(suggestedTurns(taskId));
    // The wait is given removeFromParent as its way out, since nothing can be ordered before the
    // instance's answer has come.
    waitThenSend(Helper::WAITING_NORMAL, {this, &Node::removeFromParent},
                 [instanceId, taskId] { network().postGetInstHangUpInfo(instanceId, taskId); });
}

void CleanUpInstUILayer::setGuide() {
    removeChildByTag(Tag::Guide);
    place(pointingHint(text("CLEANUP_CLICK_BTN_BEGIN")), {319, 64}, Tag::Guide);
}

// Restores the dialog from a report on a sweep that went on without the client. The turns already
// won go into the list, and the time left decides between idle and running.
void CleanUpInstUILayer::showOffLineInfo(const HangUp_OffLineInfo& sweep) {
    instanceId_ = sweep.instanceId;
    plan_.mode = static_cast<HangUpMode>(sweep.mode);
    awardsPerTurn_ = sweep.awards;
    pricePerMinute_ = sweep.pricePerMinute;
    order_->selectCounted();
    tips_->setVisible(false);
    // Emptied first, so a repeated report doesn't list its turns twice.
    turnList_->removeAllItem();
    for (const auto& [number, turn] : sweep.turns) finishOneTime(turn, TurnReport::Offline);

    // The sweep is over, but its turns stay in view, because showRunning keeps a list that has
    // items.
    if (sweep.secondsLeft <= 0) return resetHangUpState();
    showTurnsLeft(sweepTurnsIn(sweep.secondsLeft));
    order_->lockModes(true);
    setHangUpOn(sweep.secondsLeft);
}

// ---- What the player asks for.

bool CleanUpInstUILayer::onTouchBegan(const engine::Touch& touch) {
    order_->focusAt(touch.location);
    return true;
}

void CleanUpInstUILayer::onButtondown(Node* button) {
    order_->closeKeyboard();
    switch (button->tagAs<Tag>()) {
        case Tag::Start: return start();
        case Tag::Stop: return askToStop();
        case Tag::SpeedUp: return askToSpeedUp();
        default: return;
    }
}

// A running sweep has to be stopped before the dialog can close. The wish is kept in
// closesAfterStop_, and endSweep removes the screen when the sweep has ended.
void CleanUpInstUILayer::menuCloseCallback(Node* sender) {
    if (!running_) return BaseGameUILayer::menuCloseCallback(sender);
    closesAfterStop_ = true;
    askToStop();
}

void CleanUpInstUILayer::start() {
    removeChildByTag(Tag::Guide);
    // Fills plan_ from the form, so it has to come before the turns, the stamina test and the
    // request, which all read plan_.
    order_->updateHangUpType(plan_, player().stamina);
    // Shown before the answer, because onStarted sets the number only for a sweep that was running
    // already.
    showTurnsLeft(plan_.turns);
    if (!plan_.isAffordable(player().stamina)) return offerStamina();
    network().postStartHangUp(plan_.requestFor(instanceId_));
}

void CleanUpInstUILayer::offerStamina() {
    const int stamina = player().stamina;
    const std::string need =
        stamina < kStaminaPerSweepTurn ? "" : " " + std::to_string(plan_.staminaNeeded(stamina)) + " ";
    confirm(text("HANGUP_TIP_BUYTHEW_TITLE") + need + text("HANGUP_TIP_BUYTHEW_TAIL"), [] {
        if (CityHud* hud = cityHud()) hud->showBuyThew();
    });
}

void CleanUpInstUILayer::askToSpeedUp() {
    // Read back from the running countdown, so the price fits the moment of asking: 1 hour, 2
    // minutes and 5 seconds make 3725 seconds.
    const int secondsLeft = (countdown_->hours() * 60 + countdown_->minutes()) * 60 + countdown_->seconds();
    const std::string price = std::to_string(speedUpPrice(secondsLeft, pricePerMinute_));
    // The question stands in the dialog's title bar, and the body is left empty.
    DialogWidget* dialog = confirm("", &CleanUpInstUILayer::speedUp);
    dialog->setTag(Tag::SpeedUpDialog);
    dialog->addTitleContent(text("HANGUP_TIP_SPEEDUP_HEAD") + price + text("HANGUP_TIP_SPEEDUP_TAIL"));
}

void CleanUpInstUILayer::speedUp() {
    // The full price is the server's to check.
    if (player().yuanbao < pricePerMinute_) return showTipOf("HANGUP_ERROR_YUANBAO");
    waitThenSend(Helper::WAITING_LONG, {}, [this] { network().postHangUpNewSpeedUp(instanceId_); });
}

void CleanUpInstUILayer::askToStop() {
    // stayOpen is also the way out of the wait in stop and of a refused stop in onStopped, so a
    // stop that doesn't come about ends the same way each time.
    confirm(text("HANGUP_TIP_STOPORNOT"), &CleanUpInstUILayer::stop, &CleanUpInstUILayer::stayOpen);
}

void CleanUpInstUILayer::stop() {
    waitThenSend(Helper::WAITING_LONG, {this, &CleanUpInstUILayer::stayOpen},
                 [this] { network().postHangUpStop(instanceId_); });
}

// ---- What the server says.

void CleanUpInstUILayer::notifyCenterCallBack(const NotifyData* event) {
    // Comes before the null test, so an event without content ends the waiting too.
    stopWaiting();
    if (!event) return;
    switch (event->type<SweepEvent>()) {
        case SweepEvent::InstanceInfo: return onInstanceInfo(event->as<HangUp_Inst_New>());
        case SweepEvent::Started: return onStarted(event->as<HangUp_Info_New>());
        case SweepEvent::TurnFinished: return onTurnFinished(event->as<HangUp_OneTurnAward_New>());
        case SweepEvent::SpedUp: return onSpedUp(event->as<HangUp_SpeedUp_New>());
        case SweepEvent::Stopped: return onStopped(event->as<int>());
    }
    logWarning("Unknown sweep event {}", event->type());
}

void CleanUpInstUILayer::onInstanceInfo(const HangUp_Inst_New* info) {
    if (!info || info->result != 0) {
        showTipOf("HANGUP_ERROR_INST");
        return removeFromParent();
    }
    // Set before the reset, which shows these awards on the form. They are kept because the form
    // shows them again each time the dialog goes idle.
    awardsPerTurn_ = info->awards;
    resetHangUpState();
    // The selection closes only after a good answer; after a bad one this dialog goes and the
    // selection is left alone.
    closeScreen(screen::kInstanceSelection);
}

void CleanUpInstUILayer::onStarted(const HangUp_Info_New* answer) {
    if (!answer) return;
    tips_->setVisible(false);
    // Every positive result shows its tip, 4 giving HANGUP_ERROR_UPDATE_4. That is
    // kAlreadyRunning, which still goes on below to take up the running sweep, while other
    // failures return to the form.
    if (answer->result > 0) showTipOf("HANGUP_ERROR_UPDATE_" + std::to_string(answer->result));
    if (answer->result != 0 && answer->result != kAlreadyRunning) return resetHangUpState();

    if (answer->result == 0) {
        order_->lockModes(true);
        // Only a new sweep starts with an empty list; one that was running already keeps the turns
        // listed so far.
        turnList_->removeAllItem();
    }
    // A sweep that was running already is not the one that was just ordered.
    if (answer->result == kAlreadyRunning) showTurnsLeft(sweepTurnsIn(answer->secondsLeft));
    pricePerMinute_ = answer->pricePerMinute;
    setHangUpOn(answer->secondsLeft);
}

void CleanUpInstUILayer::onTurnFinished(const HangUp_OneTurnAward_New* turn) {
    if (!turn) return;
    // The digits count down from the dialog's own number, but the end is decided below by the
    // server's turnsLeft, so a local count that has drifted can't end the sweep.
    showTurnsLeft(turnsLeft_ - 1);
    finishOneTime({turn->turn, turn->awards}, TurnReport::Live);
    if (turn->turnsLeft == 0) endSweep();
}

void CleanUpInstUILayer::onSpedUp(const HangUp_SpeedUp_New* answer) {
    if (!answer) return;
    showResultTip(answer->result, kSpeedUpTips);
    if (answer->result != 0) return;
    // The turns are added before endSweep, which hides an empty list and may remove the screen.
    for (const auto& [number, turn] : answer->turns) finishOneTime(turn, TurnReport::SpedUp);
    endSweep();
}

void CleanUpInstUILayer::onStopped(const int* result) {
    if (!result) return logWarning("The answer to stopping a sweep is unreadable");
    if (*result == 0) return endSweep();
    showTipOf("HANGUP_ERROR_STOP");
    stayOpen();
}

// ---- Idle and running.

void CleanUpInstUILayer::setHangUpOn(int secondsLeft) {
    showRunning(true);
    // A negative time still switches to running but leaves the countdown as it is.
    if (secondsLeft < 0) return;
    countdown_->reset();
    countdown_->setTimer(0, 0, secondsLeft);
    countdown_->startTimer();
}

void CleanUpInstUILayer::resetHangUpState() {
    order_->showAwards(awardsPerTurn_);
    showRunning(false);
}

void CleanUpInstUILayer::endSweep() {
    countdown_->stopTimer();
    order_->lockModes(false);
    resetHangUpState();
    // Comes last, so nothing touches the dialog's parts after it has been removed.
    if (closesAfterStop_) removeFromParent();
}

void CleanUpInstUILayer::showRunning(bool running) {
    running_ = running;
    order_->setVisible(!running);
    progress_->setVisible(running);
    // An idle dialog keeps the list in view as long as it holds turns, so the player can still
    // read what was won.
    turnList_->setVisible(running || turnList_->getItemCount() > 0);
}

void CleanUpInstUILayer::showTurnsLeft(int turns) {
    // Held at 0 or above: a live turn that arrives when the count is already 0 leaves it there
    // instead of showing -1.
    turnsLeft_ = std::max(turns, 0);
    turnsLeftDigits_->showWords(turnsLeft_);
}

// The one way into the list for live, sped-up and offline turns. It hides the tips that share the
// list's place and glides to the end, so the newest turn is in view.
void CleanUpInstUILayer::finishOneTime(const HangUpAwardInfo& turn, TurnReport report) {
    tips_->setVisible(false);
    turnList_->setVisible(true);
    turnList_->addItem(CleanUpInfoWidget::createForTurn(turn, report));
    turnList_->glideToEnd();
}

}  // namespace oblin
