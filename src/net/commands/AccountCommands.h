// The small features of the account: camp, stamina, VIP, the gold rune, titles, and which activities are running.
#pragma once

#include "net/ReplyHandler.h"

namespace oblin {

class AccountCommands {
public:
    static void postJoinCamp(int campId);

    /// Works out the next offer of stamina without the server, and posts it at once.
    static void postInitBuyThew();
    static void postBuyThew();

    static void postGetVIPInfo();
    static void postGetVIPAward();

    static void postGetGoldRuneInfo();
    static void postUseGoldRune();

    static void postGetTitleListPotocol();
    /// The title screen stores the new title when this succeeds.
    static void postChangeTitlePotocol(int titleId);

    /// The answer is a push: listen first.
    static void postActivityGetOpenState_Pvp();
    static void postPushActivityGetOpenState_Pvp();
    static void postActivityGetOpenState_FactionFighting();
    static void postPushActivityGetOpenState_FactionFighting();

private:
    static void onJoinCamp(const Reply& reply);
    static void onBuyThew(const Reply& reply);
    static void onGetVIPInfoCompleted(const Reply& reply);
    static void onGetVIPAwardCompleted(const Reply& reply);
    static void onGetGoldRuneInfo(const Reply& reply);
    static void onUseGoldRune(const Reply& reply);
    static void onGetTitleCompleted(const Reply& reply);
    static void onChangeTitleCompleted(const Reply& reply);
    static void onActivityGetOpenState_Pvp(const Reply& reply);
    static void onActivityGetOpenState_FactionFighting(const Reply& reply);
};

}  // namespace oblin
