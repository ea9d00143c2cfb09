// An application to the player's guild: who, his level, how long ago, and the rank he would take.
#pragma once

#include "model/guild/Faction.h"
#include "screens/guild/GuildRowCell.h"

namespace oblin {

class FactionApplicantCell : public GuildRowCell<FactionApplicant, 638, 40> {
public:
    using GuildRowCell::GuildRowCell;
    bool init();
};

}  // namespace oblin
