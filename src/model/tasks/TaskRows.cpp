/*
 * Builds the rows of story tasks for the task list and for townspeople. A row holds only an id and
 * a kind; task() looks the record up in the store at each call, with statusOf choosing the list. A
 * row kept after its task has moved to another list therefore yields null, and must be built anew.
 */
#include "model/tasks/TaskRows.h"

#include "base/Format.h"
#include "core/ResourceManager.h"
#include "model/entity/NPCStruct.h"
#include "model/tasks/CTaskInfos.h"

namespace oblin {
namespace {

constexpr TaskStatus statusOf(TaskKind kind) {
    switch (kind) {
        case TaskKind::HandIn: return TaskStatus::Completed;
        case TaskKind::InProgress: return TaskStatus::Accepted;
        case TaskKind::Offered: return TaskStatus::Available;
        // The remaining kinds all look in the locked list.
        default: return TaskStatus::Locked;
    }
}

std::vector<TaskRow> newestFirst(std::initializer_list<TaskKind> kinds) {
    std::vector<TaskRow> rows;
    for (const TaskKind kind : kinds) {
        const CTaskInfos::Tasks& tasks = CTaskInfos::getInstance()->tasks(statusOf(kind));
        // The map is sorted by task id, so walking it backwards takes the highest id as the
        // newest: 101 and 105 give 105, 101.
        for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) rows.push_back({task->first, kind});
    }
    return rows;
}

}  // namespace

const CTaskInfo* TaskRow::task() const {
    return CTaskInfos::getInstance()->find(statusOf(kind), taskId);
}

std::vector<TaskRow> acceptedTaskRows() {
    return newestFirst({TaskKind::InProgress, TaskKind::HandIn});
}

std::vector<TaskRow> offeredTaskRows() {
    return newestFirst({TaskKind::Offered});
}

std::vector<TaskRow> taskRowsOf(const NPCStruct& npc) {
    std::vector<TaskRow> rows;
    // These ids come from the townsperson, unchecked against the store, so task() may be null for
    // such a row.
    for (const int id : npc.tasksToHandIn) rows.push_back({id, TaskKind::HandIn});
    for (const int id : npc.acceptedTasks) rows.push_back({id, TaskKind::InProgress});
    for (const int id : npc.offeredTasks) rows.push_back({id, TaskKind::Offered});
    return rows;
}

const std::string& taskLineText(const CTaskInfo& task) {
    return text(task.type == CTaskInfo::kMainTask ? "TASK_TITLE_MAIN" : "TASK_TITLE_BRANCH");
}

std::string taskProgressText(const CTaskInfo& task, TaskKind kind) {
    // A task to hand in shows its full count whatever its stored progress, an offered one starts
    // at 0, as in " (0/3)", and negative progress gives no text.
    const int done = kind == TaskKind::HandIn ? task.targetCount : kind == TaskKind::InProgress ? task.progress : 0;
    // Set apart from the name that it follows.
    return task.targetCount > 0 && done >= 0 ? formatText(" (%d/%d)", done, task.targetCount) : std::string();
}

}  // namespace oblin
