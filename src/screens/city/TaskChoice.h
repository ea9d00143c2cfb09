// Which task the task shortcut serves, and where it leads.
#pragma once

#include <optional>
#include <string>

#include "model/city/HudTopics.h"
#include "model/tasks/CTaskInfos.h"

namespace oblin {

inline constexpr int kNoTask = -1;
// The instance of a task that only asks for a talk.
inline constexpr int kNoInstance = -1;

struct TaskChoice {
    TaskKind kind = TaskKind::Locked;
    int taskId = kNoTask;
    int instanceId = kNoInstance;

    bool operator==(const TaskChoice&) const = default;
};

TaskStatus statusOf(TaskKind kind);

// The most pressing kind that has a task; of that kind, the main line before a side errand.
std::optional<TaskChoice> curTaskInfo(const CTaskInfos& tasks);
// Nothing when no list holds the task.
std::optional<TaskKind> kindOfTask(const CTaskInfos& tasks, int taskId);
// The instance of a task in progress, or else the townsperson who takes the task in.
std::string targetNameOf(const TaskChoice& choice);

}  // namespace oblin
