/*
 * Draws one task as a title bar with a body below it, and turns a press of its button into
 * messages for the rest of the game. setContaint keeps the task id and kind in row_, and the press
 * looks the task up again from there instead of holding a pointer to it.
 */
#include "screens/tasks/CTaskInfoDetail.h"

#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "screens/tasks/TaskAwardLine.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kCaption = bold(17, {243, 229, 152});
constexpr TextStyle kValue = bold(17, {108, 255, 241});
constexpr TaskAwardLine::Look kAwardLine{
    .slots = {{{113, 149, 251}, {251, 287, 389}, {389, 425, 550}}}, .style = bold(17), .skipsNamelessGoods = true};

constexpr std::string_view actionCaption(TaskKind kind) {
    switch (kind) {
        case TaskKind::Offered: return "98010075";
        case TaskKind::HandIn: return "98010077";
        default: return "98010073";
    }
}

// An id without a row gives an empty name, so the card is still drawn.
std::string npcName(int npcId) {
    const auto npc = db().first("SELECT NAME FROM tbl_npc WHERE ID=@id", npcId);
    return npc ? npc.getText("NAME") : std::string();
}

}  // namespace

void CTaskInfoDetail::setContaint(int taskId, TaskKind kind) {
    // Set first, because the lookup and the title bar below read it.
    row_ = {taskId, kind};
    // Clearing the old children lets one card be filled again and again for different tasks.
    removeAllChildren();
    setSize(kSize);
    Node* bar = place(nineSlice("9901037", {kSize.width, 38}), {0, 209}).anchor(kLeftTop);
    // The body hangs on the bar. The bar's top is at 209 and its bottom at 171, so the body starts
    // 4 lower at 167 and ends at 9, inside the card's 212.
    Node* body = place(bar, nineSlice("9901038", {kSize.width, 158}), {0, -4}).anchor(kLeftTop);
    if (const CTaskInfo* task = row_.task()) {
        fillTitleBar(bar, *task);
        fillBody(body, *task);
    }
}

void CTaskInfoDetail::fillTitleBar(Node* bar, const CTaskInfo& task) {
    const std::string title = taskLineText(task) + task.name + taskProgressText(task, row_.kind);
    place(bar, button(kPanelButton, actionCaption(row_.kind)), {58, 19}).onPress([this] { menuOKCallback(); });
    place(bar, label(title, bold(17, kYellow)), {119, 19}).anchor(kLeftMiddle).fit(435);
}

void CTaskInfoDetail::fillBody(Node* body, const CTaskInfo& task) {
    place(body, label(text("TASK_BEGIN_NPC"), kCaption), {33, 123}).anchor(kLeftMiddle);
    place(body, label(npcName(task.beginNpc), kValue), {113, 123}).anchor(kLeftMiddle).fit(112);
    place(body, label(text("TASK_END_NPC"), kCaption), {231, 123}).anchor(kLeftMiddle);
    place(body, label(npcName(task.endNpc), kValue), {311, 123}).anchor(kLeftMiddle);
    place(body, label(text("TASK_EXPLAIN"), kCaption), {33, 98}).anchor(kLeftMiddle);
    place(body, label(task.description, kValue), {113, 98}).anchor(kLeftMiddle).fit(440);
    place(body, label(text("TASK_AWARD"), kCaption), {33, 73}).anchor(kLeftMiddle);
    place(body, engine::create<TaskAwardLine>(task, kAwardLine), {0, 73});
}

void CTaskInfoDetail::menuOKCallback() {
    // Stored before any message goes out, so that whoever receives one already finds the chosen
    // task.
    player().selectedTaskId = row_.taskId;
    if (row_.kind == TaskKind::InProgress) {
        post(kTaskStepWanted, row_.kind);
    } else if (const CTaskInfo* task = row_.task()) {
        // An offered task leads to the NPC who gives it, one to hand in to the NPC who ends it. If
        // the task is gone by now, nobody is walked to, but the list still closes.
        post(kWalkToNpcWanted, NotifyData{row_.kind == TaskKind::Offered ? task->beginNpc : task->endNpc});
    }
    // Goes last, because CTaskListLayer removes itself on this message.
    post(kTaskListDismissed);
}

}  // namespace oblin
