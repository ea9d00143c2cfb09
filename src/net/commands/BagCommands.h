// The bag: its pages, and what can be done with the goods in a grid. Grids go by the server's numbers (`BagPlace`).
#pragma once

#include "model/bag/BagEvents.h"
#include "net/ReplyHandler.h"

namespace oblin {

class BagCommands {
public:
    /// The server counts pages from 1.
    static void postOpenBag(int type, int page);
    static void postArrangeBag(int page);
    /// Unlocks the grids up to this one.
    static void postOpenLattice(int grid);
    static void postMoveItem(int fromType, int fromId, int toType, int toId);
    /// Puts a piece of equipment on.
    static void postLoadItem(int gridNumber, int roleId, int slot);
    static void sellItem(int gridNumber);
    static void postOpenGiftBag(int gridNumber);
    static void postUseItem(int id);
    static void postOpenItem(int id);
    static void postComposeItem(int id);
    static void postGetPillInfo(int id);
    static void postTakePill(int id);
    static void postShowItem(int id);
    static void postDropItem(int id, int type);

    /// Listens for the server's word that the bag is full.
    static void setPushIsBagFull();

    /// False for a refusal.
    static bool getBagPageInfo(const Reply& reply, BagPageInfo& page);

private:
    static void onOpenBag(const Reply& reply);
    static void onArrangeBag(const Reply& reply);
    static void onOpenLatticeCost(const Reply& reply);
    static void onMoveItem(const Reply& reply);
    static void onLoadItem(const Reply& reply);
    static void onSellItem(const Reply& reply);
    static void onOpenGiftBag(const Reply& reply);
    static void onUseItem(const Reply& reply);
    static void onOpenItem(const Reply& reply);
    static void onComposeItem(const Reply& reply);
    static void onGetPillInfo(const Reply& reply);
    static void onTakePill(const Reply& reply);
    static void onShowItem(const Reply& reply);
    static void onDropItem(const Reply& reply);
    static void onIsBagFull(const Reply& reply);
};

}  // namespace oblin
