// The button in the HUD's upper right corner that walks the hero to the next step of his task.
#pragma once

#include "screens/city/TaskChoice.h"
#include "ui/Screen.h"

namespace oblin {

class TaskShortcut : public Screen<engine::Node> {
public:
    bool init();

    // Chooses the player's current task anew, and shows it.
    void setCurTaskState();
    // The press. It serves the current task as being of the given kind, or else of the kind that is shown.
    void autoTaskCallBack(const TaskKind* kind = nullptr);

private:
    void showMark(const TaskChoice& choice);
    void setAutoSearchLabTip(std::string_view target);
    void follow(const CTaskInfo& task) const;
    // The kind of the map that holds the current task now; unchanged when none does.
    void refreshTaskState();

    engine::Label* target_ = nullptr;
    TaskKind kind_ = TaskKind::Locked;
};

}  // namespace oblin
