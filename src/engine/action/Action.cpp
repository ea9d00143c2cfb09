#include "engine/action/Action.h"

#include <vector>

#include "base/Log.h"
#include "base/Singleton.h"

namespace oblin::engine {
namespace {

// In start order. An entry whose run number is out of date has been stopped or started anew.
struct Launched : Singleton<Launched> {
    struct Entry {
        ActionPtr action;
        unsigned run = 0;
    };
    std::vector<Entry> entries;
};

}  // namespace

ActionPtr Action::reversed() const {
    failCheck("this action has no reverse");
    return copy();
}

void Action::seek(double seconds) {
    update(seconds + kTimeSlack >= duration_ ? 1.f : static_cast<float>(seconds / duration_));
}

void Action::startPart(Action& part) {
    part.root_ = root_;
    part.onStart();
}

void Action::launch(const ActionPtr& action, Node& target) {
    action->root_ = action.get();
    action->target_ = &target;
    action->elapsed_ = 0;
    action->done_ = false;
    action->state_ = State::Running;
    Launched::getInstance()->entries.push_back({action, ++action->run_});
    action->onStart();
}

void Action::stop() {
    state_ = State::Idle;
    ++run_;
}

void Action::loseTarget(const Node& node) {
    if (isRunningOn(node)) state_ = State::Orphaned;
}

void Action::step(float dt) {
    const unsigned run = run_;
    elapsed_ += pace(dt);
    // Known before the last step runs, so that a closing callback already finds its action done.
    done_ = elapsed_ + kTimeSlack >= duration_;
    seek(elapsed_);
    if (done_ && run_ == run) stop();
}

void Action::stepAll(float dt) {
    auto& entries = Launched::getInstance()->entries;
    const auto isLive = [](const Launched::Entry& entry) {
        return entry.action->isRunning() && entry.action->run_ == entry.run;
    };
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (isLive(entries[i]) && entries[i].action->target_->isTicking()) entries[i].action->step(dt);
    }
    // A callback may be the last owner of a node, whose disposal can start actions: let go outside the list.
    std::vector<ActionPtr> ended;
    for (Launched::Entry& entry : entries) {
        if (!isLive(entry)) ended.push_back(std::move(entry.action));
    }
    std::erase_if(entries, [](const Launched::Entry& entry) { return !entry.action; });
}

}  // namespace oblin::engine
