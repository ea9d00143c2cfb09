// Reinforcing and rebuilding equipment, and the gem rocks that are set into it.
#pragma once

#include "model/equipment/CRockInfos.h"
#include "model/equipment/EquipmentTopics.h"
#include "net/ReplyHandler.h"

namespace oblin {

class EquipmentCommands {
public:
    /// Asks for the reinforce cool-down.
    static void postGetEquipListProtocol();
    static void postEquipLevelUpProtocol(int instanceId, bool discount);
    /// Asks how many of a rebuild's materials the player holds.
    static void postEquipRefinePannelProtocol(int instanceId, enumUpgradeType type);
    static void postEquipRefineProtocol(int instanceId, enumUpgradeType type, bool keepLevel);
    static void postClearCoolTime();

    static void postGetRockList();
    /// `to` is kRockToEquipment or kRockToBag.
    static void postMoveRock(int type, int grade, int to, int instanceId);
    static void postMergeRock(int type, int grade, int number, int targetGrade, int count);
    /// Buys the rock that `CRockInfos` names.
    static void postBuyRock();

    static void getRockBagList(const Reply& reply);

private:
    static void onGetEquipListCompleted(const Reply& reply);
    static void onEquipLevelUpCompleted(const Reply& reply);
    static void onEquipRefinePannelCompleted(const Reply& reply);
    static void onEquipRefineCompleted(const Reply& reply);
    static void onClearCoolTimeCompleted(const Reply& reply);
    static void onGetRockListCompleted(const Reply& reply);
    static void onMoveRockCompleted(const Reply& reply);
    static void onMergeRockCompleted(const Reply& reply);
    static void onBuyRockCompleted(const Reply& reply);
};

}  // namespace oblin
