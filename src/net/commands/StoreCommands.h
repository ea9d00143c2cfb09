// Trading with the merchant that the player is speaking to.
#pragma once

#include "model/shop/Merchant.h"
#include "net/ReplyHandler.h"

namespace oblin {

class Fields;

class StoreCommands {
public:
    static void postIntoStoreProtocol();
    static void postGetBuyBackProtocol();
    static void postBuyItemProtocol(int entryId);
    static void postBuyBackProtocol(int entryId);
    static void postExchangeItemProtocol(int goodsId, int type);

    /// Reads the "ITEMINFO" of an entry, if it has one.
    static void getGoodsItemInfo(CGoodsInfoCell& cell, const Fields& entry);

private:
    static void onPostIntoStoreCompleted(const Reply& reply);
    static void onPostGetBuyBackCompleted(const Reply& reply);
    static void onPostBuyItemCompleted(const Reply& reply);
    static void onPostBuyBackCompleted(const Reply& reply);
    static void onExchangeItemCompleted(const Reply& reply);
};

}  // namespace oblin
