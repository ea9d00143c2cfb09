/*
 * Picks the task for the shortcut from the lists by status, finds a known task's current kind, and
 * reads the name of its target from the database.
 */
#include "screens/city/TaskChoice.h"

#include "core/SQLiteManager.h"

namespace oblin {
namespace {

using enum TaskKind;

constexpr int kSideErrand = 1;

}  // namespace

TaskStatus statusOf(TaskKind kind) {
    switch (kind) {
        case HandIn: return TaskStatus::Completed;
        case InProgress: return TaskStatus::Accepted;
        case Offered: return TaskStatus::Available;
        default: return TaskStatus::Locked;
    }
}

std::optional<TaskChoice> curTaskInfo(const CTaskInfos& tasks) {
    // The kind outranks the type: a side errand ready to hand in comes before a main task in
    // progress. Among equals the first in the list is taken.
    for (const TaskKind kind : {HandIn, InProgress, Offered, Locked}) {
        for (const int type : {CTaskInfo::kMainTask, kSideErrand}) {
            for (const auto& [id, task] : tasks.tasks(statusOf(kind))) {
                if (task.type == type) return TaskChoice{kind, id, task.instanceId};
            }
        }
    }
    return std::nullopt;
}

std::optional<TaskKind> kindOfTask(const CTaskInfos& tasks, int taskId) {
    // The order matters only if an id stands in more than one list.
    for (const TaskKind kind : {HandIn, Offered, InProgress, Locked}) {
        if (tasks.tasks(statusOf(kind)).contains(taskId)) return kind;
    }
    return std::nullopt;
}

std::string targetNameOf(const TaskChoice& choice) {
    if (choice.kind == InProgress) {
        return db().first("SELECT LEVEL_NAME FROM tbl_level WHERE ID=@id", choice.instanceId).getText(0);
    }
    return db()
        .first("SELECT NAME FROM tbl_npc WHERE ID=(SELECT END_NPC FROM tbl_task_basicconf WHERE ID=@id)", choice.taskId)
        .getText(0);
}

}  // namespace oblin
