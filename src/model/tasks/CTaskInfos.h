// The player's story tasks, filed by how far each has come.
#pragma once

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace oblin {

enum class TaskStatus { Locked = 0, Available = 1, Accepted = 2, Completed = 3 };

/// Nothing for a number that names no status.
std::optional<TaskStatus> taskStatusOf(int number);

struct CTaskInfo {
    static constexpr int kMainTask = 0;
    static constexpr int kPlainAward = 0;  ///< The award type that every class gets.

    std::string name;
    int type = kMainTask;
    TaskStatus status = TaskStatus::Locked;  ///< May lag behind the list that the task is filed in.
    int instanceId = 0;
    int requiredLevel = 0;
    int coinAward = 0;
    int experienceAward = 0;
    int yueliAward = 0;
    int yuanbaoAward = 0;
    std::string description;
    int beginNpc = 0;
    int endNpc = 0;
    int progress = 0;
    int targetCount = 0;
    AwardMap awards;  ///< Without the four currencies above.

    /// The task as the client database describes it; empty when it has no row.
    static CTaskInfo load(int taskId);
};

class CTaskInfos : public Singleton<CTaskInfos> {
public:
    /// By task id.
    using Tasks = std::map<int, CTaskInfo>;

    Tasks& tasks(TaskStatus status) { return lists_[static_cast<std::size_t>(status)]; }
    const Tasks& tasks(TaskStatus status) const { return lists_[static_cast<std::size_t>(status)]; }

    /// Null when the task is not in that list.
    CTaskInfo* find(TaskStatus status, int taskId);

    /// Moves a task into the list of `status` from the one before, its record untouched. False when it is not there.
    bool advanceTo(TaskStatus status, int taskId);
    /// Files an accepted task as completed, and says so in its record.
    void complete(int taskId);

    void clear() { lists_ = {}; }

private:
    std::array<Tasks, 4> lists_;
};

inline constexpr Topic<NetworkState> kTaskListAnswered{145};
inline constexpr Topic<NetworkState> kTaskAccepted{146};
inline constexpr Topic<NetworkState> kTaskCompleted{147};
inline constexpr Topic<> kTasksChanged{148};
inline constexpr Topic<NetworkState> kTaskDelivered{149};
inline constexpr Topic<NetworkState> kTaskGivenUp{150};
/// Without a payload when no task moved.
inline constexpr Topic<NetworkState> kTaskStatusPushed{151};

}  // namespace oblin
