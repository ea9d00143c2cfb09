// The daily tab of the task list: what may still be claimed today, the refresh props, and the day's offers. It stands
// at the list window's origin, so that its places are the window's.
#pragma once

#include "model/tasks/DailyTasks.h"
#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
}

class EveryDayTaskLayer;

class DailyTasksPage : public Screen<engine::Node> {
public:
    static constexpr int kNoTask = -1;

    static engine::Ref<DailyTasksPage> create() { return engine::create<DailyTasksPage>(); }
    bool init();

    // The task he holds.
    int everyDayTaskDelegateGetUid() const { return currentUid_; }
    void everyDayTaskDelegateSetUid(int uid) { currentUid_ = uid; }
    // The one to take once the held task has been given up.
    int pendingUid() const { return pendingUid_; }
    void setPendingUid(int uid) { pendingUid_ = uid; }

    // An award was claimed: one fewer today, and the list is asked for again.
    void onAwardClaimed();
    // Replaces the rows by an empty list, and asks for the day's list.
    void reGetEvedayTaskList();

private:
    void buildCounters();
    void newListBox();
    void askToRefresh();
    void refresh();
    void onDailyTaskEvent(const NotifyData* data);
    void onGetEveryTaskList(const TodayTaskInfo& list);
    // A new list box for the refreshed tasks; a refusal keeps the rows.
    void onRefreshTaskList(const TodayTaskInfo& list);
    void showRemaining();

    engine::Label* remainingCaption_ = nullptr;
    engine::Label* remaining_ = nullptr;
    engine::Label* propsCaption_ = nullptr;
    engine::Label* props_ = nullptr;
    Button* refresh_ = nullptr;
    com::tavelin::UiListBox* list_ = nullptr;
    engine::Weak<Node> question_;

    int remainingToday_ = 0;
    int refreshProps_ = 0;
    int currentUid_ = kNoTask;
    int pendingUid_ = kNoTask;
};

}  // namespace oblin
