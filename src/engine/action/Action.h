// What an action is, for those who write a new kind. The ready-made ones are in Actions.h.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace oblin::engine {

// Sixty steps of a float 1/60 must count as one second.
inline constexpr double kTimeSlack = 1e-5;

// A change to a node over time. It can be run again once it has ended; running it while it runs runs a copy.
class Action {
public:
    explicit Action(double duration) : duration_(std::max(duration, 0.0)) {}
    Action(const Action& other) : duration_(other.duration_), tag_(other.tag_) {}
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    // It has reached its end; false before it has run, and after it was stopped early.
    bool isDone() const { return done_; }
    bool isRunning() const { return state_ == State::Running; }
    int tag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag.value; }

    virtual ActionPtr copy() const = 0;
    // Actions towards an absolute value have no reverse: that is a failed check and a plain copy.
    virtual ActionPtr reversed() const;

    static void stepAll(float dt);

protected:
    // The node that runs this action. Valid from onStart() on.
    Node& target() const { return *root_->target_; }

    virtual void onStart() {}
    // 0 to 1, and exactly 1 last; an easing may overshoot.
    virtual void update(float progress) = 0;
    // Composites override this one, whose time can be endless.
    virtual void seek(double seconds);
    // How much of the action's own time passes in dt.
    virtual double pace(double dt) const { return dt; }

    // For composites. A part may stop, restart or orphan the whole, so a composite notes currentRun() before it plays
    // a part and asks mayGoOn() after.
    void startPart(Action& part);
    static void seekPart(Action& part, double seconds) { part.seek(seconds); }
    static void updatePart(Action& part, float progress) { part.update(progress); }
    unsigned currentRun() const { return root_->run_; }
    bool mayGoOn(unsigned run) const { return root_->run_ == run; }
    // Its node was removed from inside one of its steps: only instant steps may still run.
    bool isOrphaned() const { return root_->state_ == State::Orphaned; }

private:
    friend class Node;
    enum class State { Idle, Running, Orphaned };

    static void launch(const ActionPtr& action, Node& target);
    bool isRunningOn(const Node& node) const { return isRunning() && target_ == &node; }
    void stop();
    void loseTarget(const Node& node);
    void step(float dt);

    double duration_;
    double elapsed_ = 0;
    Action* root_ = this;
    Node* target_ = nullptr;
    unsigned run_ = 0;
    int tag_ = Tag::kNone;
    State state_ = State::Idle;
    bool done_ = false;
};

// The base of a new kind: class Shake : public IntervalAction<Shake> { ... void update(float progress) override; };
template <class Self>
class IntervalAction : public Action {
public:
    using Action::Action;

    ActionPtr copy() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace oblin::engine
