// The state machine of monsters and players. States hold no data; execute() starts a state, once for each switch.
#pragma once

#include <utility>

#include "world/entity/Message.h"

namespace oblin {

template <class Owner>
class State {
public:
    virtual ~State() = default;

    virtual void enter(Owner& /*owner*/) {}
    virtual void execute(Owner& owner) = 0;
    virtual void exit(Owner& /*owner*/) {}
    // Whether the message was used.
    virtual bool onMessage(Owner& /*owner*/, const Message& /*message*/) { return false; }
};

// The base of a state with its one instance.
template <class Self, class Owner>
class SharedState : public State<Owner> {
public:
    static Self* instance() {
        static Self state;
        return &state;
    }
};

template <class Owner>
class StateMachine {
public:
    StateMachine(Owner& owner, State<Owner>* initial) : owner_(owner), current_(initial) {}

    State<Owner>* currentState() const { return current_; }
    State<Owner>* previousState() const { return previous_; }
    void setGlobalState(State<Owner>* state) { global_ = state; }

    void changeState(State<Owner>* state) {
        if (!state) return;
        previous_ = current_;
        if (current_) current_->exit(owner_);
        current_ = state;
        current_->enter(owner_);
    }

    void update() const {
        if (global_) global_->execute(owner_);
        if (current_) current_->execute(owner_);
    }

    bool handleMessage(const Message& message) const {
        return (current_ && current_->onMessage(owner_, message)) || (global_ && global_->onMessage(owner_, message));
    }

    // Changes to the state and runs it.
    void start(State<Owner>* state) {
        changeState(state);
        update();
    }

private:
    Owner& owner_;
    State<Owner>* current_;
    State<Owner>* previous_ = nullptr;
    State<Owner>* global_ = nullptr;
};

}  // namespace oblin
