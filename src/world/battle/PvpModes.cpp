/*
 * Keeps what differs between the two kinds of live fight in one constant table: the mode, how
 * records are sent, how a win is reported and whether the fight may be left.
 */
#include "world/battle/PvpModes.h"

#include <algorithm>

#include "model/guildwar/CurFacFightingInfo.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/PvpCommands.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

void reportDuelWon() {
    PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep::FightDecided);
}

// With the life that the hero takes into his next battlefield fight.
void reportBattlefieldWon() {
    // With no hero on the map the win is still reported, with a life of 0.
    const Player* hero = entities().getMe();
    GuildWarCommands::postFacFtingWin(hero ? hero->getEntityInfo().life : 0, CurFacFightingInfo::getInstance()->areaId);
}

constexpr PvpModeRow kRows[] = {
    {PvpFightMode::OnlinePvp, FightMode::OnlinePvp, PvpSyncMode::OnlinePvp, reportDuelWon, true},
    {PvpFightMode::GuildWar, FightMode::GuildWar, PvpSyncMode::GuildWar, reportBattlefieldWon, false},
};

}  // namespace

const PvpModeRow& pvpModeRow(PvpFightMode mode) {
    // The result is dereferenced without a check, so each PvpFightMode needs its row in kRows.
    return *std::ranges::find(kRows, mode, &PvpModeRow::mode);
}

}  // namespace oblin
