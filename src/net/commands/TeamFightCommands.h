// A team's fight, from the host's start to the awards and the way back to the city.
#pragma once

#include "model/team/TeamRooms.h"
#include "net/ReplyHandler.h"

namespace oblin {

class TeamFightCommands {
public:
    static void postPVE_Start(int roomId);
    /// Asks for the player's current map id, which the caller sets first.
    static void postPVESwitchCJProtocol();
    static void postPVE_StartAI(int waveIndex, int fightId);
    /// Sends nothing for a record that only names its entity.
    static void post_CtoS_MoveOrAttack(const OnlineSyncData& record);
    static void postPVE_GetAward(int fightId);
    static void postPVE_LeaveBattle(int fightId);
    /// Sends nothing: the awards of a fight between players come with its result.
    static void postPVPAward() {}

    // These only listen: for the monster waves, the others' sync records, and the end of the event.
    static void postPVE_Get_MonstersInfo();
    static void post_StoC_MoveOrAttack();
    static void postPVE_ActiveEnd();

private:
    static void onPVE_Start(const Reply& reply);
    static void onPVESwitchCJCompleted(const Reply& reply);
    static void onPVE_GetAward(const Reply& reply);
    // No reply is awaited for these two.
    static void onPVE_LeaveBattle(const Reply&) {}
    static void onPVPAward(const Reply&) {}
    static void onPVE_Get_MonstersInfo(const Reply& reply);
    static void on_StoC_MoveOrAttack(const Reply& reply);
    static void onPostPVE_ActiveEnd(const Reply& reply);
};

}  // namespace oblin
