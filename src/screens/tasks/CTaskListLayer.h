// The task list: a window with a tab each for the accepted tasks, those on offer, and the daily ones.
#pragma once

#include "screens/common/ScreenRoles.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class TabButton;

class CTaskListLayer : public BaseGameUILayer, public TabDelegate, public TaskListScreen {
public:
    static engine::Ref<CTaskListLayer> create() { return engine::create<CTaskListLayer>(); }
    bool init();

    void showOneItem(enumTaskType tab) override;

private:
    void onTabButtonDown(unsigned index) override;
    // A touch on a tab: nothing when it is the one shown.
    void menuATCallback();
    void menuWTCallback();
    void menuETCallback();
    void showTabOnce(enumTaskType tab);
    Node* showAT();
    Node* showWAT();
    Node* showStoryTasks(enumTaskType tab);
    Node* showEAT();

    TabButton* tabs_ = nullptr;
    enumTaskType shown_ = enumTaskType::Accepted;
    engine::Weak<Node> page_;
};

}  // namespace oblin
