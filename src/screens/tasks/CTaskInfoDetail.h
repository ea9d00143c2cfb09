// One card of the task list: who gives and takes the task, what it asks and pays, and a button for its next step.
#pragma once

#include "model/tasks/TaskRows.h"
#include "ui/Screen.h"

namespace oblin {

class CTaskInfoDetail : public ScreenLayer {
public:
    static constexpr Size kSize{568, 212};

    static engine::Ref<CTaskInfoDetail> create() { return engine::create<CTaskInfoDetail>(); }

    // A task that is not of this kind gives an empty card.
    void setContaint(int taskId, TaskKind kind);
    // Sends the hero on his way and closes the list.
    void menuOKCallback();

private:
    void fillTitleBar(Node* bar, const CTaskInfo& task);
    void fillBody(Node* body, const CTaskInfo& task);

    TaskRow row_;
};

}  // namespace oblin
