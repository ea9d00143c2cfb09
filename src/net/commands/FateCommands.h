// Spirits: hunting, picking, buying, merging and wearing them. The answers keep `CFateInfos` current.
#pragma once

#include "model/fate/CFateInfos.h"
#include "net/ReplyHandler.h"

namespace oblin {

class FateCommands {
public:
    static void postGetFateBagList();
    /// `grid` counts only with kToggleFateLock.
    static void postMergeFate(int type, int grid);
    /// Asks for the store's pending move.
    static void postMoveFate();
    static void postUnlockBagGrid(int grid);
    static void postGetFateRoleList(int roleId);
    static void postGetHuntViewData();
    /// -1 summons a hunter for yuanbao.
    static void postHuntFate(int hunterId);
    /// -1 picks the whole house.
    static void postPickFate(int grid);
    static void postBuyFate(int fateId);

private:
    static void onGetFateBagListCompleted(const Reply& reply);
    static void onMergeFateCompleted(const Reply& reply);
    static void onMoveFateCompleted(const Reply& reply, const FateMove& move);
    static void onUnlockBagGridCompleted(const Reply& reply);
    static void onGetFateRoleListCompleted(const Reply& reply);
    static void onGetHuntViewDataCompleted(const Reply& reply);
    static void onHuntFateCompleted(const Reply& reply);
    static void onPickFateCompleted(const Reply& reply);
    static void onBuyFateCompleted(const Reply& reply);
};

}  // namespace oblin
