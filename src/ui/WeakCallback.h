// A call to make later, which is dropped if the node that asked for it has gone by then.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace oblin {

// {this, &ServerList::reConnect} or {this, [this] { refresh(); }}
class WeakCallback {
public:
    WeakCallback() = default;
    WeakCallback(std::nullptr_t) {}
    template <class Owner, class Call>
    WeakCallback(Owner* owner, Call call) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            call_ = std::bind_front(call, owner);
        } else {
            call_ = std::move(call);
        }
    }

    void operator()() const {
        if (owner_ && call_) call_();
    }

private:
    engine::Weak<engine::Owned> owner_;
    std::function<void()> call_;
};

}  // namespace oblin
