// Which story tasks the task list and a townsperson show, in what order and under what name.
#pragma once

#include <string>
#include <vector>

#include "model/city/HudTopics.h"

namespace oblin {

struct CTaskInfo;
struct NPCStruct;

struct TaskRow {
    int taskId = 0;
    TaskKind kind = TaskKind::Locked;

    /// Null when the store does not file the task under this kind.
    const CTaskInfo* task() const;

    bool operator==(const TaskRow&) const = default;
};

/// Those in progress, then those to hand in; the newest of each first.
std::vector<TaskRow> acceptedTaskRows();
/// The newest first.
std::vector<TaskRow> offeredTaskRows();
/// What the townsperson takes back, follows and offers, in that order.
std::vector<TaskRow> taskRowsOf(const NPCStruct& npc);

/// Says whether it is a main task or a side errand.
const std::string& taskLineText(const CTaskInfo& task);
/// "(2/3)"; empty for a task that counts nothing.
std::string taskProgressText(const CTaskInfo& task, TaskKind kind);

}  // namespace oblin
