// The daily tasks. Every answer is posted on kDailyTaskEvent; nothing is stored.
#pragma once

#include "model/tasks/DailyTasks.h"
#include "net/ReplyHandler.h"

namespace oblin {

class DailyTaskCommands {
public:
    static void postDailyTask_GetInfo();
    /// Shows the waiting layer until it is answered.
    static void postDailyTask_AcceptTask(int uid);
    static void postDailyTask_FinishSoon(int uid);
    static void postDailyTask_Refresh(DailyTaskRefresh kind);
    static void postDailyTask_Giveup(int uid);
    static void postDailyTask_GetAward(int uid);

    static void postGetUpdateDailyTaskCompleted();
    static void setPushUpdateDailyTaskCompleted();

private:
    static void onDailyTask_GetInfo(const Reply& reply);
    static void onDailyTask_AcceptTask(const Reply& reply);
    static void onDailyTask_FinishSoon(const Reply& reply);
    static void onDailyTask_Refresh(const Reply& reply);
    static void onDailyTask_Giveup(const Reply& reply);
    static void onDailyTask_GetAward(const Reply& reply);
    static void onPushUpdateDailyTaskCompleted(const Reply& reply);
};

}  // namespace oblin
