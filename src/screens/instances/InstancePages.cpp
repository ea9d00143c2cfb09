/*
 * Deals a city's instances into numbered pages and slots once, at construction, and answers
 * lookups from that one vector. The pointers and spans it hands out point into the vector, so they
 * must not outlive the object.
 */
#include "screens/instances/InstancePages.h"

#include <algorithm>

namespace oblin {

InstancePages::InstancePages(const std::map<int, CInstInfo>& instances) {
    for (int index = 0; const auto& [id, info] : instances) {
        // The map runs in ascending id, so the tenth instance has index 9 and lands on page 1,
        // slot 1.
        entries_.push_back({id, index / kPerPage, index % kPerPage, info});
        ++index;
    }
}

std::span<const InstancePages::Entry> InstancePages::onPage(int page) const {
    // The binary search relies on the entries being stored in page order.
    return {std::ranges::lower_bound(entries_, page, {}, &Entry::page),
            std::ranges::upper_bound(entries_, page, {}, &Entry::page)};
}

const InstancePages::Entry* InstancePages::find(int instanceId) const {
    const auto found = std::ranges::find(entries_, instanceId, &Entry::id);
    return found == entries_.end() ? nullptr : &*found;
}

const InstancePages::Entry* InstancePages::at(int page, int slot) const {
    const auto entries = onPage(page);
    return slot >= 0 && slot < std::ssize(entries) ? &entries[static_cast<std::size_t>(slot)] : nullptr;
}

const InstancePages::Entry* InstancePages::lastOpenOf(std::span<const Entry> entries) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& it) { return it.info.isOpen(); });
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace oblin
