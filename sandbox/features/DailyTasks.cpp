// Daily tasks: a handful of offers a day, one held at a time, finished by playing or for yuanbao, and a limited
// number of awards a day that grow with the task's stars and the hero's level.
#include <fmt/core.h>

#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Today.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum Command { kList = 2900, kAccept = 2901, kFinishAtOnce = 2902, kRefresh = 2903, kGiveUp = 2904, kAward = 2905 };
// This number is both the command that asks for the state and the key under which the state is
// stored and pushed.
constexpr int kCompletion = 2907;

// kNoneLeft and kNotHeld share 2901. The first answers accept and the second finishAtOnce, so the
// number has a meaning only together with its command.
enum Result { kOk = 0, kRefused = 1, kNoneLeft = 2901, kAnotherHeld = 2902, kNotHeld = 2901 };
enum class RefreshBy { Prop = 1, Yuanbao = 2 };

constexpr int kOffersADay = 6;
// Accepting a task only checks this allowance; claiming the award is what uses it up.
constexpr int kAwardsADay = 5;
constexpr int kRefreshPrice = 10;
/// The bag good that a refresh may use instead of yuanbao.
constexpr int kRefreshProp = 1000011;
/// On the wire, 0 means yes.
constexpr int kYes = 0;
constexpr int kNo = 1;

/// A task type, and the deed that advances it.
constexpr std::pair<int, Deed> kDeedsOfTypes[] = {
    {1, Deed::InstanceWon}, {2, Deed::TownDemonWon}, {5, Deed::StoneStruck}, {8, Deed::ArenaDuelFought}};

const Json& rowOf(World& world, int task) {
    return world.row("SELECT * FROM tbl_EveryDayTask_conf WHERE ID = ?", {task});
}

// accept refuses a second task, so at most one is accepted and the first match is the held one.
// The pointer leads into the hero's own list and must not be used after entries are added or
// erased, or the hero is replaced.
DailyTask* held(Hero& hero) {
    const auto found = std::ranges::find(hero.dailyTasks, true, &DailyTask::accepted);
    return found == hero.dailyTasks.end() ? nullptr : &*found;
}

// Finds the offer by the number it got when it was dealt, not by its ID in the table. Null means
// that no such offer is in the list, for instance after a refresh or a claim.
DailyTask* offer(Hero& hero, const Json& request) {
    const int uid = request.at("UN");
    const auto found = std::ranges::find(hero.dailyTasks, uid, &DailyTask::uid);
    return found == hero.dailyTasks.end() ? nullptr : &*found;
}

/// New offers in place of all but the held task.
void deal(Server& server, Hero& hero) {
    std::erase_if(hero.dailyTasks, [](const DailyTask& task) { return !task.accepted; });
    std::vector<int> ids;
    for (const Json& row : server.world.rows("SELECT ID FROM tbl_EveryDayTask_conf ORDER BY ID")) {
        const int id = row.at("ID");
        // The held task's ID is left out, so the same task is not dealt again beside it.
        if (std::ranges::find(hero.dailyTasks, id, &DailyTask::id) == hero.dailyTasks.end()) ids.push_back(id);
    }
    // A held task takes one of the six places, so at most five new ones join it. A table with too
    // few tasks ends the loop early, once ids is empty.
    while (!ids.empty() && hero.dailyTasks.size() < kOffersADay) {
        const int& id = server.anyOf(ids);
        hero.dailyTasks.push_back({.uid = ++hero.dailyTaskUids, .id = id});
        // The index is worked out from the address of the drawn element. This holds only while
        // anyOf returns a reference into ids and ids is unchanged since the draw.
        ids.erase(ids.begin() + (&id - ids.data()));
    }
}

Json listOf(Hero& hero) {
    Json tasks = Json::array();
    for (const DailyTask& task : hero.dailyTasks) {
        tasks.push_back({{"UN", task.uid},
                         {"ID", task.id},
                         {"A", task.accepted ? kYes : kNo},
                         {"N", task.progress},
                         {"D", task.finished ? kYes : kNo}});
    }
    return {{"RES", kOk}, {"LF", hero.dailyTasksLeft}, {"RF", countInBag(hero, kRefreshProp)}, {"TL", tasks}};
}

Json answer(int result, const Json& request) {
    return {{"RES", result}, {"UN", request.at("UN")}};
}

Json list(Session& session, const Json&) {
    return listOf(session.hero());
}

Json accept(Session& session, const Json& request) {
    Hero& hero = session.hero();
    DailyTask* task = offer(hero, request);
    if (!task) return answer(kRefused, request);
    if (hero.dailyTasksLeft <= 0) return answer(kNoneLeft, request);
    const DailyTask* holding = held(hero);
    // Accepting the task already held succeeds again and changes nothing.
    if (holding && holding != task) return answer(kAnotherHeld, request);
    task->accepted = true;
    return answer(kOk, request);
}

Json finishAtOnce(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const DailyTask* task = offer(hero, request);
    if (!task || !task->accepted) return answer(kNotHeld, request);
    const Json& row = rowOf(session.world, task->id);
    // A charge replaces the hero, and with him his tasks.
    if (charge(hero, {{kYuanbao, row.at("YB").get<int>()}})) return answer(kRefused, request);
    DailyTask& paid = *offer(hero, request);
    paid.progress = row.at("NUM");
    paid.finished = true;
    return answer(kOk, request);
}

Json refresh(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const Goods price = request.at("T") == static_cast<int>(RefreshBy::Prop) ? Goods{{kRefreshProp, 1}}
                                                                             : Goods{{kYuanbao, kRefreshPrice}};
    // Payment comes before dealing, so a refused charge leaves the offers as they were.
    if (charge(hero, price)) return {{"RES", kRefused}};
    deal(session.server, hero);
    return listOf(hero);
}

// The offer keeps its place and number but loses its progress and both flags, so it can be
// accepted again from the start. Giving up a finished task also gives up its award.
Json giveUp(Session& session, const Json& request) {
    DailyTask* task = offer(session.hero(), request);
    if (!task || !task->accepted) return answer(kRefused, request);
    *task = {.uid = task->uid, .id = task->id};
    return answer(kOk, request);
}

Json award(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const DailyTask* task = offer(hero, request);
    if (!task || !task->finished || hero.dailyTasksLeft <= 0) return answer(kRefused, request);
    const int star = rowOf(session.world, task->id).at("STAR");
    const Json& awards = session.world.row("SELECT * FROM tbl_award_byStarts_conf WHERE level = ?", {hero.level});
    // The hero's level picks the row and the stars pick the column: a task of 3 stars reads
    // reward3. Without a row for the level the claim still succeeds and uses up an award, but
    // grants nothing.
    const Goods goods = awards.is_null() ? Goods{} : goodsOf(awards.at(fmt::format("reward{}", star)));
    std::erase_if(hero.dailyTasks, [&](const DailyTask& each) { return each.uid == task->uid; });
    --hero.dailyTasksLeft;
    grant(session.world, hero, goods);
    countToday(session.world, hero, Deed::DailyTaskClaimed);
    Json reply = answer(kOk, request);
    reply["A"] = goodsList(goods);
    return reply;
}

/// 0 while a finished task waits to be claimed.
Json completion(Hero& hero) {
    const bool waiting = std::ranges::any_of(hero.dailyTasks, [](const DailyTask& task) { return task.finished; });
    return {{"RES", kOk}, {"S", waiting ? 0 : 1}};
}

Json askCompletion(Session& session, const Json&) {
    return session.view.states[kCompletion] = completion(session.hero());
}

}  // namespace

// The day's count of the deed rises whether or not a task is held; the rest concerns only the
// held, unfinished task.
void countToday(World& world, Hero& hero, Deed deed) {
    ++hero.doneToday[static_cast<int>(deed)];
    DailyTask* task = held(hero);
    if (!task || task->finished) return;
    const Json& row = rowOf(world, task->id);
    const auto type = std::ranges::find(kDeedsOfTypes, row.at("TYPE").get<int>(), &std::pair<int, Deed>::first);
    // A task whose type is not in kDeedsOfTypes does not advance here; finishAtOnce can still
    // complete it.
    if (type == std::end(kDeedsOfTypes) || type->second != deed) return;
    // With NUM 3, the third matching deed takes progress from 2 to 3 and finishes the task. Later
    // deeds stop at the check above, so progress stays at 3.
    task->finished = ++task->progress >= row.at("NUM").get<int>();
}

Feature dailyTaskFeature() {
    return {.commands = {{kList, list},
                         {kAccept, accept},
                         {kFinishAtOnce, finishAtOnce},
                         {kRefresh, refresh},
                         {kGiveUp, giveUp},
                         {kAward, award},
                         {kCompletion, askCompletion}},
            .settle = [](Session& session) { session.pushChange(kCompletion, completion(session.hero())); },
            .newDay =
                [](Hero& hero, Server& server) {
                    hero.dailyTasksLeft = kAwardsADay;
                    // The held task outlives the change of day with its progress, even when it is
                    // finished but not yet claimed.
                    deal(server, hero);
                }};
}

}  // namespace sandbox
