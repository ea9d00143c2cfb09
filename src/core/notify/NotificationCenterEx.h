// The channel between network, game layers and screens: a post calls every observer of its id before it returns.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/notify/Topic.h"

namespace oblin {

// One registration.
class NotificationObserverEx {
public:
    using Selector = std::function<void(RecordView)>;

    NotificationObserverEx(const void* target, Selector selector, int id, RecordView object);

    const void* getTarget() const { return target_; }
    const Selector& getSelector() const { return selector_; }
    // When set, the observer hears only posts that carry this very record, or none.
    RecordView getObject() const { return object_; }
    int getNotifyID() const { return id_; }

    void performSelector(RecordView data) const;

private:
    friend class NotificationCenterEx;

    const void* target_;  // null once removed, which silences it for the rest of a running post
    Selector selector_;
    RecordView object_;
    int id_;
};

// Main thread only. Game code goes through post() below and Subscriptions or Observing, which are typed.
class NotificationCenterEx {
public:
    static NotificationCenterEx* sharedNotificationCenter();
    static void purgeNotificationCenter();
    ~NotificationCenterEx();

    // Registering twice is being called twice.
    void addObserver(const void* target, NotificationObserverEx::Selector selector, int id, RecordView object = {});
    // Removes the target's first registration for the id only.
    void removeObserver(const void* target, int id);
    void removeAllObservers(const void* target);

    void postNotification(int id, RecordView data = {});

private:
    std::unordered_map<int, std::vector<std::shared_ptr<NotificationObserverEx>>> observers_;
};

template <class Payload>
void post(Topic<Payload> topic, const std::type_identity_t<Payload>& payload) {
    NotificationCenterEx::sharedNotificationCenter()->postNotification(topic.id, RecordView(&payload));
}

// Observers that expect a payload get null.
template <class Payload>
void post(Topic<Payload> topic) {
    NotificationCenterEx::sharedNotificationCenter()->postNotification(topic.id);
}

}  // namespace oblin
