// Callbacks by frame or interval. Nodes schedule through Node; a Schedule is for what outlives the scenes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace oblin::engine {

class Node;

struct Timer {
    using Callback = std::function<void(float dt)>;
    // The bytes of a pointer to member, which is how a node names its callbacks.
    using Key = std::array<std::uintptr_t, 2>;
    enum class Kind { Update, Repeating, Once };
    static constexpr Key kUnnamed{};

    Callback callback;
    const Node* owner = nullptr;
    Key key{};
    Kind kind = Kind::Repeating;
    float interval = 0;
    double elapsed = 0;
    bool paused = false;
    bool ended = false;
};

namespace Scheduler {

std::shared_ptr<Timer> add(Timer timer);
// Timers added during a step first run in the next one.
void step(float dt);

}  // namespace Scheduler

// A callback that belongs to no node. It runs for as long as this handle lives.
class Schedule {
public:
    Schedule() = default;
    // An interval of 0 is every frame.
    explicit Schedule(Timer::Callback callback, float interval = 0);
    Schedule(Schedule&&) noexcept = default;
    Schedule& operator=(Schedule&& other) noexcept;
    ~Schedule() { cancel(); }

    void setPaused(bool paused);
    void cancel();
    bool isActive() const { return timer_ != nullptr; }

private:
    std::shared_ptr<Timer> timer_;
};

}  // namespace oblin::engine
