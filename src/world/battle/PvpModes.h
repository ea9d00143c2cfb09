// The two kinds of fight between live players, which share a battle and a HUD: what each sends its records by, how it
// reports that the hero's side has won, and whether it may be left.
#pragma once

#include "core/GlobalManager.h"
#include "model/pvp/OnlinePvp.h"

namespace oblin {

enum class PvpFightMode { OnlinePvp = 0, GuildWar = 1 };

struct PvpModeRow {
    PvpFightMode mode;
    FightMode fightMode;
    PvpSyncMode sync;
    // Tells the server that no opponent stands any more.
    void (*reportWin)();
    bool mayExit;
};

const PvpModeRow& pvpModeRow(PvpFightMode mode);

}  // namespace oblin
