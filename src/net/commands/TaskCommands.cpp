/*
 * Sends the player's task requests, files the answers in the shared task store and then notifies
 * the rest of the client. Each request names its handler, which translates the result code first
 * and touches the store only on success. Two more commands are pushes, whose handlers must be
 * registered before a message from the server can reach them.
 */
#include "net/commands/TaskCommands.h"

#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/tasks/CTaskInfos.h"
#include "net/Command.h"

namespace oblin {
namespace {

enum Command {
    kTaskList = 100,
    kAccept = 101,
    kGoalReached = 102,
    kDeliver = 103,
    kGiveUp = 104,
    kStatusChanged = 105
};

constexpr int kRefused = 17;
constexpr ResultMap kTaskCodes{{{0, 0}, {1, kRefused}}, kUnknownFailure};

CTaskInfos& store() {
    return *CTaskInfos::getInstance();
}

Body selectedTask() {
    return {{"id", player().selectedTaskId}};
}

// Adds the listed tasks; one that is already filed under its status keeps its record.
void getTaskInfo(const Reply& reply) {
    for (const Fields& entry : reply.getArrayField("tl")) {
        const auto status = taskStatusOf(entry.getIntField("status"));
        // An entry whose status number has no TaskStatus is skipped, and the rest of the list is
        // still read.
        if (!status) continue;
        const int id = entry.getIntField("id");
        CTaskInfo task = CTaskInfo::load(id);
        task.status = *status;
        if (status == TaskStatus::Accepted) task.progress = entry.getIntField("n");
        store().tasks(*status).emplace(id, std::move(task));
    }
    post(kTasksChanged);
}

}  // namespace

void TaskCommands::postTaskInfoProtocol() {
    postProtocol(kTaskList, {}, onTaskInfoCompleted);
}

void TaskCommands::onTaskInfoCompleted(const Reply& reply) {
    const Outcome outcome = kTaskCodes.read(reply, "res");
    if (outcome.ok()) {
        // Clearing has to come before reading, because getTaskInfo does not replace records that
        // are already filed. A failed reply leaves the known tasks in place.
        store().clear();
        getTaskInfo(reply);
    }
    postState(kTaskListAnswered, outcome);
}

void TaskCommands::postAcceptTaskProtocol() {
    postProtocol(kAccept, selectedTask(), onAcceptTaskCompleted);
}

void TaskCommands::onAcceptTaskCompleted(const Reply& reply) {
    const Outcome outcome = kTaskCodes.read(reply, "res");
    // The id is the player's selection and not part of the reply, so the selection must still be
    // the accepted task when the answer arrives.
    if (outcome.ok()) store().advanceTo(TaskStatus::Accepted, player().selectedTaskId);
    postState(kTaskAccepted, outcome);
}

void TaskCommands::postDeliverTaskProtocol() {
    postProtocol(kDeliver, selectedTask(), onDeliverCompleted);
}

void TaskCommands::onDeliverCompleted(const Reply& reply) {
    // Delivery has its own table: 2 becomes 18, and any other failure, 1 included, falls back to
    // 17.
    static constexpr ResultMap kCodes{{{0, 0}, {2, 18}}, kRefused};
    const Outcome outcome = kCodes.read(reply, "res");
    if (outcome.ok()) {
        // This list is merged without clearing, so tasks that it does not name stay in the store.
        getTaskInfo(reply);
        for (const Fields& loot : reply.getArrayField("el")) {
            CPopWinList::getInstance()->newEquipment.emplace(loot.getIntField("mid"), loot.getIntField("gid"));
        }
    }
    postState(kTaskDelivered, outcome);
}

void TaskCommands::postGiveUpTaskProtocol() {
    postProtocol(kGiveUp, selectedTask(), onGiveUpCompleted);
}

void TaskCommands::onGiveUpCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 20}, {2, kRefused}}, kUnknownFailure};
    postState(kTaskGivenUp, kCodes.read(reply, "RES"));  // upper case, unlike its neighbours
}

void TaskCommands::postPushCompleteTaskProtocol() {
    registerPush(kGoalReached, onPushCompleteTaskResp);
}

void TaskCommands::onPushCompleteTaskResp(const Reply& reply) {
    const int id = reply.getIntField("id");
    if (id < 0) return;
    store().complete(id);
    postState(kTaskCompleted, 0);
}

void TaskCommands::postPushUpdateTaskstsProtocol() {
    registerPush(kStatusChanged, onPushCompletedUpdateTaskstResp);
}

void TaskCommands::onPushCompletedUpdateTaskstResp(const Reply& reply) {
    const int id = reply.getIntField("id");
    if (id < 1) return;
    const auto status = taskStatusOf(reply.getIntField("status"));
    const bool moved = status && store().advanceTo(*status, id);

    const int progress = reply.getIntField("n");
    // The count is written after the move, because the task is looked up under its new status. An
    // unknown status never equals Accepted, which also guards the dereference of status below.
    if (status == TaskStatus::Accepted && progress > 0) {
        if (CTaskInfo* task = store().find(*status, id)) task->progress = progress;
    }
    postState(kTaskStatusPushed, moved ? 0 : kNoPayload);
    // Posted even if the task did not move, since its progress may have changed alone.
    post(kTasksChanged);
}

}  // namespace oblin
