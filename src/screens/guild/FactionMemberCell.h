// A member on the main screen: name, rank, level, contribution and when he was last seen.
#pragma once

#include <array>

#include "model/guild/Faction.h"
#include "screens/guild/GuildRowCell.h"

namespace oblin {

class FactionMemberCell : public GuildRowCell<FactionMember, 550, 40> {
public:
    using GuildRowCell::GuildRowCell;
    bool init();
};

// The member rows of the main screen and the manager's page differ only in where their columns stand.
std::array<GuildColumn, 5> memberColumns(const FactionMember& member, const std::array<float, 5>& x);

}  // namespace oblin
