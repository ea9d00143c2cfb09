/*
 * Works out where a hero stands in the chain of tasks and keeps the client's list in step with it.
 * The hero stores only tasks that were accepted or handed in; for the rest statusOf derives the
 * state from the task before and the hero's level. The session's view holds what the client was
 * last told, and pushChanges sends the difference when the session is settled in the city. A
 * listing must come first, since tasks absent from the view are not pushed.
 */
#include "sandbox/features/Tasks.h"

#include "sandbox/features/Instances.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kTaskDone = 102;
constexpr int kTaskChanged = 105;

using enum TaskStatus;

const Json& rowOf(World& world, int task) {
    return world.row(
        "SELECT PRE_TASK, PRE_GRADE, IID, AWARD, END_CONDITION ->> 'NUM' AS TIMES "
        "FROM tbl_task_basicconf WHERE ID = ?",
        {task});
}

void advance(World& world, int id, Task& task, int steps) {
    // With steps of 0 this only tests the goal, so a task whose TIMES is 0 is done as soon as it
    // is accepted.
    task.progress += steps;
    if (task.progress >= rowOf(world, id).at("TIMES")) task.status = Done;
}

void handIn(World& world, Hero& hero, int id) {
    // The subscript also makes a record for a task that was never accepted, as can happen in
    // playUpTo.
    hero.tasks[id].status = HandedIn;
    grant(world, hero, goodsOf(rowOf(world, id).at("AWARD")));
}

std::map<int, Task> openTasks(World& world, const Hero& hero) {
    std::map<int, Task> tasks;
    for (const Json& row : world.rows("SELECT ID FROM tbl_task_basicconf")) {
        const int id = row.at("ID");
        const std::optional<TaskStatus> status = statusOf(world, hero, id);
        if (status && status != HandedIn) tasks[id] = hero.tasks.contains(id) ? hero.tasks.at(id) : Task{*status};
    }
    return tasks;
}

Json describe(int id, const Task& task) {
    return {{"id", id}, {"status", task.status}, {"n", task.progress}};
}

/// A push can only move a task that the client has listed, and only forwards.
void pushChanges(Session& session) {
    for (const auto& [id, task] : openTasks(session.world, session.hero())) {
        const auto told = session.view.tasks.find(id);
        // The exchange stores the new state and yields the old one, so a change is told once and
        // an unchanged task is skipped.
        if (told == session.view.tasks.end() || std::exchange(told->second, task) == task) continue;
        if (task.status == Done) {
            session.pushAfterReply(kTaskDone, {{"id", id}});
        } else {
            session.push(kTaskChanged, describe(id, task));
        }
    }
}

Json list(Session& session, const Json&) {
    session.view.hasEnteredGame = true;
    Json tasks = Json::array();
    session.view.tasks = openTasks(session.world, session.hero());
    for (const auto& [id, task] : session.view.tasks) tasks.push_back(describe(id, task));
    return {{"res", 0}, {"tl", tasks}};
}

Json accept(Session& session, const Json& request) {
    const int id = request.at("id");
    if (statusOf(session.world, session.hero(), id) != Offered) return {{"res", 1}};
    // The reply itself moves it on; a task that only asks for a talk is done at once, which is pushed after it.
    session.view.tasks[id] = Task{Accepted};
    advance(session.world, id, session.hero().tasks[id], 0);
    return {{"res", 0}};
}

Json deliver(Session& session, const Json& request) {
    const int id = request.at("id");
    if (statusOf(session.world, session.hero(), id) != Done) return {{"res", 1}};
    handIn(session.world, session.hero(), id);
    // The client adds the reply's list to what it has, so a task that the new level unlocks must be moved first.
    pushChanges(session);
    return list(session, request);
}

Json giveUp(Session& session, const Json& request) {
    const int id = request.at("id");
    const std::optional<TaskStatus> status = statusOf(session.world, session.hero(), id);
    if (status != Accepted && status != Done) return {{"RES", 2}};
    // Progress goes with the record, and statusOf derives the state anew. With the view's entry
    // gone too, the task's return to Offered is not pushed; it shows in the next listing.
    session.hero().tasks.erase(id);
    session.view.tasks.erase(id);
    return {{"RES", 0}};
}

}  // namespace

std::optional<TaskStatus> statusOf(World& world, const Hero& hero, int task) {
    if (hero.tasks.contains(task)) return hero.tasks.at(task).status;
    const Json& row = rowOf(world, task);
    if (row.is_null()) return std::nullopt;
    const int before = row.at("PRE_TASK");
    // An empty result differs from HandedIn as well, so a gap earlier in the chain keeps this task
    // hidden.
    if (before != 0 && statusOf(world, hero, before) != HandedIn) return std::nullopt;
    return hero.level >= row.at("PRE_GRADE") ? Offered : TooEarly;
}

void creditTasks(World& world, Hero& hero, int instance) {
    for (auto& [id, task] : hero.tasks) {
        if (task.status == Accepted && rowOf(world, id).at("IID") == instance) advance(world, id, task, 1);
    }
}

void playUpTo(World& world, Hero& hero, int task) {
    const int before = rowOf(world, task).at("PRE_TASK");
    if (before != 0 && statusOf(world, hero, before) != HandedIn) {
        // Works from the start of the chain: for tasks A, B and C, a call for C first goes back to
        // A, wins and hands in A, raises the level for B, wins and hands in B, and at last raises
        // the level for C.
        playUpTo(world, hero, before);
        const int instance = rowOf(world, before).at("IID");
        if (instance > 0) win(world, hero, instance, kMostStars);
        handIn(world, hero, before);
    }
    hero.level = std::max(hero.level, rowOf(world, task).at("PRE_GRADE").get<int>());
}

Feature taskFeature() {
    return {.commands = {{100, list}, {101, accept}, {103, deliver}, {104, giveUp}}, .settle = [](Session& session) {
                // The client forgets its tasks when it leaves the city, and asks again when it is back.
                if (session.isInCity()) pushChanges(session);
            }};
}

}  // namespace sandbox
