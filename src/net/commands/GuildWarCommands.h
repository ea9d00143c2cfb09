// The guild war, from the list of areas through bidding and betting to the battlefield.
#pragma once

#include "model/guildwar/GuildWar.h"
#include "net/ReplyHandler.h"

namespace oblin {

/// An unreadable answer posts nothing, and neither does the refusal of a request that only asks for something to show.
class GuildWarCommands {
public:
    // Before the battle.
    static void postFacFtingGetAreaStatus();
    static void postUpdateFacFtingGetAreaStatus();
    static void postFacFtingOpenMianUi(int area);
    static void postFacFtingBid(int area, int kind, int amount);
    static void postFacFtingUpdateBidingMessage(int area, int key);
    static void postFacFtingBet(int area, int kind, int side);
    static void postFacFtingAddChip(int area);
    static void postFacFtingGetAwardList();
    static void postFacFtingGetAward(int area);
    static void postFacFtingIntoBattle(int area);
    /// Asks for the player's current map id, which the caller sets first.
    static void postFacFtingSwitchScene();

    // On the battlefield.
    static void postFacFtingGetMembersList(int area);
    static void postFacFtingKickOutMember(int memberId);
    static void postFacFtingGetEnemyList(int area);
    static void postFacFtingGetLifes(int area);
    static void postFacFtingMyLifes(int area);
    static void postFacFtingLeaveFightingEndTime(int area);
    static void postFacFtingNoticeFight(int playerId, int area);
    static void postFacFtingWin(int lifeLeft, int area);
    static void postFacFtingLeaveBattle(int area);

    // These only listen. The fighters' data and sync records come through PvpCommands.
    static void postFacFtingUpdateMember();
    static void postFacFtingBeKickOut();
    static void postFacFtingCollideStart();
    static void postSetFacFtingWin();
    static void postFacFtingLose();
    static void postFacFtingUpdateLifes();
    static void postFacFtingActivityEnd();

private:
    static void onFacFtingGetAreaStatus(const Reply& reply);
    static void onUpdateFacFtingGetAreaStatus(const Reply& reply);
    static void onFacFtingOpenMianUi(const Reply& reply);
    static void onFacFtingBid(const Reply& reply);
    static void onFacFtingUpdateBidingMessage(const Reply& reply);
    static void onFacFtingBet(const Reply& reply);
    static void onFacFtingAddChip(const Reply& reply);
    static void onFacFtingGetAwardList(const Reply& reply);
    static void onFacFtingGetAward(const Reply& reply);
    static void onFacFtingIntoBattle(const Reply& reply);
    static void onFacFtingSwitchScene(const Reply& reply);
    static void onFacFtingGetMembersList(const Reply& reply);
    static void onFacFtingKickOutMember(const Reply& reply);
    static void onFacFtingGetEnemyList(const Reply& reply);
    static void onFacFtingGetLifes(const Reply& reply);
    static void onFacFtingMyLifes(const Reply& reply);
    static void onFacFtingLeaveFightingEndTime(const Reply& reply);
    static void onFacFtingWin(const Reply& reply);
    static void onFacFtingUpdateMember(const Reply& reply);
    static void onFacFtingBeKickOut(const Reply& reply);
    static void onFacFtingCollideStart(const Reply& reply);
    static void onFacFtingLose(const Reply& reply);
    static void onFacFtingUpdateLifes(const Reply& reply);
    static void onFacFtingActivityEnd(const Reply& reply);
};

}  // namespace oblin
