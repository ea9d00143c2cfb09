/*
 * Keeps the members in a gapless vector whose index is the slot. fill() adds to those already
 * listed through join(), which refuses once the slots are taken.
 */
#include "model/team/TeamRoster.h"

#include <algorithm>

namespace oblin {

void TeamRoster::fill(const std::vector<PVEteamMembersInfo>& list) {
    for (const PVEteamMembersInfo& member : list) join(member);
}

bool TeamRoster::join(const PVEteamMembersInfo& member) {
    if (isFull()) return false;
    members_.push_back(member);
    return true;
}

std::optional<int> TeamRoster::leave(int memberId) {
    const auto found = std::ranges::find(members_, memberId, &PVEteamMembersInfo::id);
    if (found == members_.end()) return std::nullopt;
    // Counted before erase() invalidates the iterator.
    const int slot = static_cast<int>(found - members_.begin());
    members_.erase(found);
    return slot;
}

}  // namespace oblin
