// One daily task of the day's list: its stars, goal and award, and the button for what can be done with it next.
#pragma once

#include "model/tasks/DailyTasks.h"
#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class DailyTasksPage;

class EveryDayTaskLayer : public Screen<com::tavelin::UiObject> {
public:
    static engine::Ref<EveryDayTaskLayer> create(const DailyTaskInfo& task, DailyTasksPage* page) {
        return engine::create<EveryDayTaskLayer>(task, page);
    }
    bool init(const DailyTaskInfo& task, DailyTasksPage* page);

    int uid() const { return task_.uid; }

private:
    // What the row offers next, and so which buttons show makes visible: Accepted has two, Offered
    // and Finished one each, Nothing none.
    enum class Shows { Offered, Accepted, Finished, Nothing };

    void buildAwards(int stars);
    void show(Shows state);
    void writeTitle(int progress, bool finished);

    DialogWidget* ask(std::string_view question, std::function<void()> onYes);
    void accept();
    void goThere();
    void askToFinish();
    void claim();

    void onDailyTaskEvent(const NotifyData* data);
    void onAccepted(int result);
    void onGivenUp(int result);
    void onFinishedAtOnce(int result);
    void onAwarded(const DailyTaskAwardInfo& award);

    // The task as it was when the row was made. Later answers do not update its progress or flags;
    // after init only its uid is read.
    DailyTaskInfo task_;
    DailyTasksPage* page_ = nullptr;
    // The part of the title before the counter; writeTitle appends the progress to it each time.
    std::string title_;
    int target_ = 0;
    // Put into the question that askToFinish raises.
    int price_ = -1;
    // Chooses the destination in goThere.
    int type_ = -1;
    Button* accept_ = nullptr;
    Button* go_ = nullptr;
    Button* finishNow_ = nullptr;
    Button* claim_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Weak<Node> question_;
};

}  // namespace oblin
