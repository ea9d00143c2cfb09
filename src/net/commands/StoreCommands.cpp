/*
 * Trades with a merchant: it lists the goods on sale and those that can be bought back, and sends
 * purchases, buy-backs and exchanges. Lists replace the contents of their singletons, while a
 * completed trade is written into the player's shared tradedGoods. Handlers store first and post
 * the state afterwards, so a listener finds the new data in place. A failed answer leaves the
 * stored data as it was, but its state is still posted.
 */
#include "net/commands/StoreCommands.h"

#include "base/Saturate.h"
#include "model/goods/BagView.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command { kStoreList = 132, kBuyBackList = 133, kBuy = 134, kBuyBack = 136, kExchange = 3401 };

/// As the target grid it leaves the choice to the server.
constexpr int kAnyGrid = 0;

// The map and NPC are read when the request is made, so the player's current NPC must be set
// before the list is opened or something is bought.
Body currentMerchant() {
    return {{"tid", player().currentMapId}, {"nid", player().currentNpc.id}};
}

// The count is a parameter because the two lists read it differently, one converting and one
// strictly.
CGoodsInfo readEntry(const Fields& entry, int count) {
    CGoodsInfo goods;
    StoreCommands::getGoodsItemInfo(goods, entry);
    goods.count = goods.shownCount = count;
    entry.take("GID", goods.entryId);
    return goods;
}

CGoodsInfo readStoreEntry(const Fields& entry) {
    CGoodsInfo goods = readEntry(entry, entry.getIntField("COUNT", 0));
    entry.take("MID", goods.moneyType);
    // The reply's price is for one unit and the stored price is for the whole entry: 300 at a
    // count of 5 becomes 1500. The product is taken in 64 bits because 50000 times 50000 already
    // exceeds an int, and is then limited. A missing count gives a price of 0.
    goods.price = saturated(std::int64_t{goods.price} * goods.count);
    return goods;
}

// Here the count must be a whole number, as the server writes it.
CGoodsInfo readBuyBackEntry(const Fields& entry) {
    CGoodsInfo goods = readEntry(entry, entry.strictInt("COUNT"));
    // Buying back costs what the item sold for, so the ordinary price from the reply is
    // overwritten.
    goods.price = goods.sellPrice;
    return goods;
}

}  // namespace

void StoreCommands::getGoodsItemInfo(CGoodsInfoCell& cell, const Fields& entry) {
    // Without item data the cell stays untouched, including its quality.
    if (!entry.has("ITEMINFO")) return;
    cell.goodsId = entry.getIntField("ITEMINFO.MID");
    cell.price = entry.getIntField("ITEMINFO.PRICE");
    cell.sellPrice = entry.getIntField("ITEMINFO.SELL_PRICE");
    // Quality is looked up by goods id rather than read from the entry, so the id must be set
    // first.
    BagView::getQualityByID(cell.quality, cell.goodsId);
}

void StoreCommands::postIntoStoreProtocol() {
    postProtocol(kStoreList, currentMerchant(), onPostIntoStoreCompleted);
}

void StoreCommands::onPostIntoStoreCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrUnknown.read(reply);
    if (outcome.ok()) CGoodsInfos::getInstance()->goods = readList(reply, "SG", readStoreEntry);
    postState(kStoreListAnswered, outcome);
}

void StoreCommands::postGetBuyBackProtocol() {
    postProtocol(kBuyBackList, {}, onPostGetBuyBackCompleted);
}

void StoreCommands::onPostGetBuyBackCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrUnknown.read(reply);
    if (outcome.ok()) CBuyBackGoods::getInstance()->goods = readList(reply, "BBG", readBuyBackEntry);
    postState(kBuyBackListAnswered, outcome);
}

void StoreCommands::postBuyItemProtocol(int entryId) {
    postProtocol(kBuy, currentMerchant().add({{"fromid", entryId}, {"toid", kAnyGrid}}), onPostBuyItemCompleted);
}

void StoreCommands::onPostBuyItemCompleted(const Reply& reply) {
    // Pairs the server's code with the state to post: an answer of 1 is posted as 23, and a code
    // not listed here as the unknown failure.
    static constexpr ResultMap kCodes{{{0, 0}, {1, 23}, {2, 18}, {3, 24}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        CGoodsInfo& bought = player().tradedGoods;
        bought.goodsId = reply.getIntField("GRID.ITEMINFO.MID");
        // The instance id of the bought piece travels in the spare member; the buy-back handler
        // uses it the same way.
        bought.spare = reply.getIntField("GRID.ITEMINFO.EID");
        bought.price = reply.getIntField("GRID.ITEMINFO.PRICE");
        bought.sellPrice = reply.getIntField("GRID.ITEMINFO.SELL_PRICE");
        bought.quality = reply.getIntField("GRID.ITEMINFO.QUALITY");
        bought.entryId = reply.getIntField("GRID.GID");
        bought.count = reply.getIntField("GRID.COUNT");
    }
    postState(kItemBought, outcome);
}

void StoreCommands::postBuyBackProtocol(int entryId) {
    postProtocol(kBuyBack, {{"fromid", entryId}, {"toid", kAnyGrid}}, onPostBuyBackCompleted);
}

void StoreCommands::onPostBuyBackCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 18}, {2, 23}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        // Only these two members are renewed. The others still describe an earlier trade, so a
        // listener must not take them for the item bought back.
        player().tradedGoods.entryId = reply.getIntField("LATID");
        player().tradedGoods.spare = reply.getIntField("EID");
    }
    postState(kItemBoughtBack, outcome);
}

void StoreCommands::postExchangeItemProtocol(int goodsId, int type) {
    postProtocol(kExchange, {{"id", goodsId}, {"t", type}}, onExchangeItemCompleted);
}

void StoreCommands::onExchangeItemCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {3401, 29}, {3402, 27}}, kUnknownFailure};
    // This reply writes its keys in lower case, so the result key has to be named.
    const Outcome outcome = kCodes.read(reply, "res");
    if (outcome.ok()) {
        player().tradedGoods.entryId = reply.getIntField("gid");
        player().tradedGoods.count = reply.getIntField("n");
    }
    postState(kItemExchanged, outcome);
}

}  // namespace oblin
