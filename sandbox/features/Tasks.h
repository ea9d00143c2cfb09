// The story's tasks: offered, accepted, done and handed in.
#pragma once

#include <optional>

#include "sandbox/game/Session.h"

namespace sandbox {

/// None while the task before it has not been handed in.
std::optional<TaskStatus> statusOf(World& world, const Hero& hero, int task);
/// Counts a cleared instance for the tasks that ask for it.
void creditTasks(World& world, Hero& hero, int instance);
/// Plays the tasks that lead to `task`, winning their instances with three stars.
void playUpTo(World& world, Hero& hero, int task);

}  // namespace sandbox
