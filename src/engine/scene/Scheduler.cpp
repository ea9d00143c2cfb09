/*
 * Holds the timers in one shared list and moves them on by each step's time, calling back those
 * that are due. A Schedule shares its timer with the list and ends it by a flag alone; step()
 * later takes flagged timers out.
 */
#include "engine/scene/Scheduler.h"

#include <vector>

#include "base/Singleton.h"
#include "engine/action/Action.h"

namespace oblin::engine {
namespace {

struct Timers : Singleton<Timers> {
    std::vector<std::shared_ptr<Timer>> all;
};

void advance(Timer& timer, float dt) {
    if (timer.ended || timer.paused || (timer.owner && !timer.owner->isTicking())) return;
    timer.elapsed += dt;
    if (timer.elapsed + kTimeSlack < timer.interval) return;
    timer.ended = timer.kind == Timer::Kind::Once;
    // Time past the interval is not carried over: with steps of 1/60 and an interval of 0.04, the
    // third step passes 0.05 and counting restarts from 0.
    timer.callback(static_cast<float>(std::exchange(timer.elapsed, 0)));
}

}  // namespace

std::shared_ptr<Timer> Scheduler::add(Timer timer) {
    return Timers::getInstance()->all.emplace_back(std::make_shared<Timer>(std::move(timer)));
}

void Scheduler::step(float dt) {
    auto& timers = Timers::getInstance()->all;
    // Callbacks may append to the list and move its storage, hence the index, and the count taken
    // beforehand.
    const std::size_t count = timers.size();
    for (const bool updates : {true, false}) {
        for (std::size_t i = 0; i < count; ++i) {
            if ((timers[i]->kind == Timer::Kind::Update) == updates) advance(*timers[i], dt);
        }
    }
    // A callback may be the last owner of a node, whose disposal can schedule again: let go outside the list.
    std::vector<std::shared_ptr<Timer>> ended;
    for (auto& timer : timers) {
        if (timer->ended) ended.push_back(std::move(timer));
    }
    std::erase(timers, nullptr);
    for (const auto& timer : ended) timer->callback = nullptr;
}

Schedule::Schedule(Timer::Callback callback, float interval)
    : timer_(Scheduler::add({.callback = std::move(callback), .interval = interval})) {}

Schedule& Schedule::operator=(Schedule&& other) noexcept {
    cancel();
    timer_ = std::move(other.timer_);
    return *this;
}

void Schedule::setPaused(bool paused) {
    if (timer_) timer_->paused = paused;
}

void Schedule::cancel() {
    // The list still holds the timer, so a callback that cancels its own handle is not destroyed
    // while it runs.
    if (timer_) std::exchange(timer_, nullptr)->ended = true;
}

}  // namespace oblin::engine
