// A guild of the list: its row, camp, name, level, members and leader, and a mark where the player has applied.
#pragma once

#include "model/guild/Faction.h"
#include "screens/guild/GuildRowCell.h"

namespace oblin {

class FactionInfoCell : public GuildRowCell<FactionSimpleInfo, 778, 40> {
public:
    using GuildRowCell::GuildRowCell;
    bool init();
};

}  // namespace oblin
