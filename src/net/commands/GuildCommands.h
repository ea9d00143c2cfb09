// Finding, founding, joining and running a guild.
#pragma once

#include <string_view>

#include "model/guild/Faction.h"
#include "net/ReplyHandler.h"

namespace oblin {

class GuildCommands {
public:
    static void postFactionGetMyRole();
    /// Rows count from 1.
    static void postFactionGetList(int firstRow);
    /// An id of -1 searches by the name.
    static void postFactionSearch(std::string_view name, int factionId);
    static void postFactionCreate(std::string_view name);
    static void postFactionApplyJoin(int factionId);
    static void postFactionGetDetail();
    static void postFactionQuit();
    static void postFactionGetDonateInfo();
    /// `kind` is kDonateCoins or kDonateYuanbao.
    static void postFactionDonate(int kind, int amount);
    /// Impeaches the leader.
    static void postFactionDelate(int leaderUid);

    // For the leader and the managers.
    static void postFactionTransfer(int uid);
    static void postFactionRemoveMember(int uid);
    static void postFactionSetAffiche(std::string_view notice);
    /// An answer of 1 accepts.
    static void postFactionAuditAppliction(int uid, int answer);
    static void postFactionChangeRole(int uid, FactionRole role);

    /// Listens for the player being admitted to a guild or removed from it.
    static void setPushFactionImJoinOrKickout();

private:
    static void onFactionGetMyRole(const Reply& reply);
    static void onFactionGetList(const Reply& reply);
    static void onFactionSearch(const Reply& reply);
    static void onFactionCreate(const Reply& reply);
    static void onFactionApplyJoin(const Reply& reply);
    static void onFactionGetDetail(const Reply& reply);
    static void onFactionQuit(const Reply& reply);
    static void onGetDonateInfo(const Reply& reply);
    static void onFactionDonate(const Reply& reply);
    static void onFactionDelate(const Reply& reply);
    static void onFactionTransfer(const Reply& reply);
    static void onFactionRemoveMember(const Reply& reply);
    static void onFactionSetAffiche(const Reply& reply);
    static void onFactionAuditApplication(const Reply& reply);
    static void onFactionChangeRole(const Reply& reply);
    static void onImJoinOrKickout(const Reply& reply);
};

}  // namespace oblin
