/*
 * Tracks each expected team-mate's arrival with one flag, which his first placed record sets and
 * which must be set for all before placed records are played.
 */
#include "world/battle/TeamReadiness.h"

#include <algorithm>

namespace oblin {

bool TeamReadiness::canStart() const {
    // True also when nobody is expected.
    return std::ranges::all_of(ready_, [](const auto& mate) { return mate.second; });
}

bool TeamReadiness::admits(const OnlineSyncData& record) {
    if (record.x == OnlineSyncData::kUnset || record.y == OnlineSyncData::kUnset) return true;
    const auto mate = ready_.find(record.entityId);
    // Senders who are not expected are never held back.
    if (mate == ready_.end()) return true;
    if (!mate->second) {
        mate->second = true;
        return false;
    }
    return canStart();
}

}  // namespace oblin
