// The story tasks, which are kept in CTaskInfos.
#pragma once

#include "net/ReplyHandler.h"

namespace oblin {

/// Accepting, handing in and giving up are about the player's selected task.
class TaskCommands {
public:
    static void postTaskInfoProtocol();
    static void postAcceptTaskProtocol();
    static void postDeliverTaskProtocol();
    static void postGiveUpTaskProtocol();

    // These two only listen: for a task's goal being reached, and for its status or progress changing.
    static void postPushCompleteTaskProtocol();
    static void postPushUpdateTaskstsProtocol();

private:
    static void onTaskInfoCompleted(const Reply& reply);
    static void onAcceptTaskCompleted(const Reply& reply);
    static void onDeliverCompleted(const Reply& reply);
    static void onGiveUpCompleted(const Reply& reply);
    static void onPushCompleteTaskResp(const Reply& reply);
    static void onPushCompletedUpdateTaskstResp(const Reply& reply);
};

}  // namespace oblin
