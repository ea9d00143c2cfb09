// A member on the manager's page, in the columns of that page.
#pragma once

#include "model/guild/Faction.h"
#include "screens/guild/GuildRowCell.h"

namespace oblin {

class FactionMgrMemCell : public GuildRowCell<FactionMember, 638, 40> {
public:
    using GuildRowCell::GuildRowCell;
    bool init();
};

}  // namespace oblin
