// Typed observation of topics that ends by itself: Subscriptions for a plain object, Observing for a node.
#pragma once

#include <concepts>
#include <utility>

#include "core/notify/NotificationCenterEx.h"

namespace oblin {

// A handler takes a pointer to the payload (null when the post had none), or nothing.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { clear(); }

    template <class Payload, class Handler>
    void observe(Topic<Payload> topic, Handler handler) {
        auto selector = [handler = std::move(handler)]([[maybe_unused]] RecordView data) mutable {
            if constexpr (std::invocable<Handler&, const Payload*>) {
                handler(data.as<Payload>());
            } else {
                handler();
            }
        };
        active_ = true;
        center().addObserver(this, std::move(selector), topic.id);
    }

    template <class Payload, class Target, class Method>
    void observe(Topic<Payload> topic, Target* target, Method method) {
        observe(topic, std::bind_front(method, target));
    }

    template <class Payload>
    void stop(Topic<Payload> topic) {
        center().removeObserver(this, topic.id);
    }

    void clear() {
        if (std::exchange(active_, false)) center().removeAllObservers(this);
    }

private:
    static NotificationCenterEx& center() { return *NotificationCenterEx::sharedNotificationCenter(); }

    bool active_ = false;
};

// A node that observes until it is disposed: class MailLayer : public Observing<engine::Layer>.
template <class NodeType>
class Observing : public NodeType {
public:
    using NodeType::NodeType;

    // observe(kMailArrived, &MailLayer::onMailArrived), or observe(kMailArrived, [this] { refresh(); }).
    template <class Payload, class Handler>
    void observe(Topic<Payload> topic, Handler handler) {
        if (this->isDisposed()) return;
        if (!std::exchange(tiedToLife_, true)) this->whenDisposed([this] { subscriptions_.clear(); });
        subscriptions_.observe(topic, bound(std::move(handler)));
    }

    template <class Payload>
    void stopObserving(Topic<Payload> topic) {
        subscriptions_.stop(topic);
    }

private:
    template <class Self, class Signature>
    auto bound(Signature Self::*method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }
    template <class Callable>
    Callable bound(Callable callable) {
        return callable;
    }

    Subscriptions subscriptions_;
    bool tiedToLife_ = false;
};

}  // namespace oblin
