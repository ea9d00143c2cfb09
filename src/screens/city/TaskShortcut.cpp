/*
 * Shows the most pressing task on the HUD and sends the hero to where it continues.
 * setCurTaskState picks the task, stores its id with the player and its kind in kind_, and redraws
 * the mark, the glow and the name. A press reads the id and the kind back, and follow turns them
 * into a walk or a tip. Both steps can also be set off by topics.
 */
#include "screens/city/TaskShortcut.h"

#include <fmt/format.h>

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "screens/city/HudTag.h"
#include "screens/common/Hints.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr std::string_view kOfferMark = "900101";
constexpr std::string_view kFightMark = "900102";
constexpr std::string_view kHandInMark = "900106";
constexpr float kTargetWidth = 82;

engine::Ref<engine::Sprite> markOf(const TaskChoice& choice) {
    switch (choice.kind) {
        case TaskKind::HandIn: return picture(kHandInMark);
        case TaskKind::InProgress:
            // A task without an instance only asks for a talk, so it shows the hand-in mark in
            // grey instead of the fight mark.
            return choice.instanceId == kNoInstance ? greyPicture(kHandInMark) : picture(kFightMark);
        case TaskKind::Offered: return picture(kOfferMark);
        default: return greyPicture(kOfferMark);
    }
}

void walkTo(int npcId) {
    post(kWalkToNpcWanted, NotifyData{npcId});
}

}  // namespace

bool TaskShortcut::init() {
    place(button({"9001066"}), {757, 439}, HudTag::TaskShortcut).onPress([this] { autoTaskCallBack(); });
    place(picture("11901002"), {780, 393}).rotated(270).scale(0.5f);
    target_ = place(label("", rounded(13).outlined()), {757, 392}, HudTag::TaskTarget);
    place(label("", rounded(15).outlined()), {790, 374}, HudTag::TaskNote).anchor(kRightMiddle);

    observe(kTaskShortcutOutdated, &TaskShortcut::setCurTaskState);
    observe(kTaskShortcutWanted, &TaskShortcut::autoTaskCallBack);
    return true;
}

void TaskShortcut::setCurTaskState() {
    const std::optional<TaskChoice> choice = curTaskInfo(*CTaskInfos::getInstance());
    player().selectedTaskId = choice ? choice->taskId : kNoTask;
    // The old mark and glow go before the choice is tested, so they also vanish when no task is
    // left. kind_ then keeps its last value.
    removeChildByTag(HudTag::TaskMark);
    removeChildByTag(HudTag::TaskGlow);
    setAutoSearchLabTip(choice ? targetNameOf(*choice) : "");
    if (!choice) return;
    kind_ = choice->kind;
    showMark(*choice);
}

void TaskShortcut::showMark(const TaskChoice& choice) {
    place(markOf(choice), {757, 441}, HudTag::TaskMark);
    if (choice.kind == TaskKind::HandIn) place(loopingEffect(kDotHint.frames), {757, 444}, HudTag::TaskGlow).z(1);
}

void TaskShortcut::setAutoSearchLabTip(std::string_view target) {
    target_->setText(target);
    // Undoes the scale left by the previous name, so that fit starts from the full size.
    target_->setScale(1);
    Placed(target_).fit(kTargetWidth);
}

void TaskShortcut::autoTaskCallBack(const TaskKind* kind) {
    // Only the topic can bring a kind; a press on the button brings none and uses the remembered
    // one.
    if (kind) kind_ = *kind;
    globals().pushOnNewComerGuide(kGuideAdvance);

    CTaskInfos& tasks = *CTaskInfos::getInstance();
    const int taskId = player().selectedTaskId;
    if (const CTaskInfo* task = tasks.find(statusOf(kind_), taskId)) return follow(*task);
    // The task has moved on meanwhile; the next press finds it.
    refreshTaskState();
}

void TaskShortcut::refreshTaskState() {
    // If the task went from InProgress to HandIn, it is found in its new list and kind_ follows.
    // If no list holds it, kind_ stays.
    kind_ = kindOfTask(*CTaskInfos::getInstance(), player().selectedTaskId).value_or(kind_);
}

void TaskShortcut::follow(const CTaskInfo& task) const {
    switch (kind_) {
        case TaskKind::HandIn: return walkTo(task.endNpc);
        case TaskKind::Offered: return walkTo(task.beginNpc);
        case TaskKind::InProgress:
            if (task.instanceId == kNoInstance) return walkTo(task.endNpc);
            // Set before the post, because the topic itself carries no instance.
            player().currentInstanceId = task.instanceId;
            return post(kWalkToInstanceWanted);
        case TaskKind::Locked:
            return Helper::showTip(fmt::format("{}{}, {} {}", text("TASK_CANNOT_ACCEPT"), task.requiredLevel,
                                               text("TASK_CANNOT_ACCEPT_TAIL"), task.name));
    }
}

}  // namespace oblin
