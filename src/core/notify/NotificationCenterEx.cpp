/*
 * Keeps a list of observers for each id and calls them one after another in the order they were
 * added. A post walks a copy of the list, so handlers may add and remove registrations meanwhile.
 * Removal also clears target_ on the shared observer, which is how a post already under way learns
 * to pass it over.
 */
#include "core/notify/NotificationCenterEx.h"

#include <algorithm>

#include "base/Singleton.h"

namespace oblin {

NotificationObserverEx::NotificationObserverEx(const void* target, Selector selector, int id, RecordView object)
    : target_(target), selector_(std::move(selector)), object_(object), id_(id) {}

void NotificationObserverEx::performSelector(RecordView data) const {
    // A post without a record hands over the object given at registration instead.
    if (target_) selector_(data.address() ? data : object_);
}

NotificationCenterEx* NotificationCenterEx::sharedNotificationCenter() {
    return Singleton<NotificationCenterEx>::getInstance();
}

void NotificationCenterEx::purgeNotificationCenter() {
    Singleton<NotificationCenterEx>::releaseInstance();
}

NotificationCenterEx::~NotificationCenterEx() {
    for (const auto& [id, observers] : observers_) {
        // A post still running holds these observers through its copy; clearing the targets
        // silences the rest of it.
        for (const auto& observer : observers) observer->target_ = nullptr;
    }
}

void NotificationCenterEx::addObserver(const void* target, NotificationObserverEx::Selector selector, int id,
                                       RecordView object) {
    observers_[id].push_back(std::make_shared<NotificationObserverEx>(target, std::move(selector), id, object));
}

void NotificationCenterEx::removeObserver(const void* target, int id) {
    const auto entry = observers_.find(id);
    if (entry == observers_.end()) return;
    const auto first = std::ranges::find(entry->second, target, &NotificationObserverEx::getTarget);
    if (first == entry->second.end()) return;
    (*first)->target_ = nullptr;
    entry->second.erase(first);
}

void NotificationCenterEx::removeAllObservers(const void* target) {
    for (auto& [id, observers] : observers_) {
        for (const auto& observer : observers) {
            if (observer->target_ == target) observer->target_ = nullptr;
        }
        // Erased in a second step, since a running post's copy must see the cleared target first.
        std::erase_if(observers, [](const auto& observer) { return !observer->target_; });
    }
}

void NotificationCenterEx::postNotification(int id, RecordView data) {
    const auto entry = observers_.find(id);
    if (entry == observers_.end()) return;
    const auto snapshot = entry->second;  // observers come and go while they are being told
    // An observer added during the post is not in the copy and hears the next one.
    for (const auto& observer : snapshot) {
        const void* filter = observer->getObject().address();
        // Compares addresses, not contents: an equal record stored elsewhere does not pass the
        // filter.
        if (!filter || !data.address() || filter == data.address()) observer->performSelector(data);
    }
}

}  // namespace oblin
