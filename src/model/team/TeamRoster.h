// The members of the player's own room, as its screen lists them: four slots filled from the top, without gaps.
#pragma once

#include <optional>
#include <vector>

#include "model/team/TeamRooms.h"

namespace oblin {

class TeamRoster {
public:
    static constexpr int kSlots = 4;

    int count() const { return static_cast<int>(members_.size()); }
    bool isFull() const { return count() == kSlots; }
    const std::vector<PVEteamMembersInfo>& members() const { return members_; }

    // Takes the list's members in order into the free slots; those beyond the last slot have none.
    void fill(const std::vector<PVEteamMembersInfo>& list);
    // False while every slot is taken.
    bool join(const PVEteamMembersInfo& member);
    // Those below move up. Gives the slot that he had; none for one who is not listed.
    std::optional<int> leave(int memberId);
    void clear() { members_.clear(); }

private:
    std::vector<PVEteamMembersInfo> members_;
};

}  // namespace oblin
