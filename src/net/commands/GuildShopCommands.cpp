/*
 * Runs the guild shop's requests for stock, purchase and refresh. Each one goes out through
 * postAndWait, and its handler finishes with endWaitWith, which also delivers the
 * kFactionShopEvent. Goods do not travel in that event: they are put into the FactionShopLists
 * globals beforehand, so the receiver takes the result from the event and the rows from the lists.
 */
#include "net/commands/GuildShopCommands.h"

#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command { kShopState = 4000, kBuy = 4001, kRefresh = 4002 };

}  // namespace

void GuildShopCommands::postGetFactionShopInfo() {
    postAndWait(kShopState, {}, onGetFactionShopInfo);
}

void GuildShopCommands::onGetFactionShopInfo(const Reply& reply) {
    // RES falls back to -1, so a reply without it is not taken for a success.
    const FactionShopState state{intOr(reply, "RES", -1), intOr(reply, "C", 0), intOr(reply, "CV", 0),
                                 intOr(reply, "LT", 0), intOr(reply, "FL", 0)};
    if (state.result == 0) {
        for (const Fields& goods : reply.getArrayField("GL")) {
            // Rows are appended and the list is not emptied here; a second answer adds to whatever
            // is still in it.
            FactionShopLists::g_arrMdInfos.push_back({.rowId = goods.getIntField("ID", -1),
                                                      .slot = goods.getIntField("SEQ", -1),
                                                      .bought = goods.getIntField("BF", -1)});
        }
    }
    endWaitWith(kFactionShopEvent, {FactionShopEvent::State, state});
}

void GuildShopCommands::postBuyFactionMerchandise(int slot) {
    postAndWait(kBuy, {{"SEQ", slot}}, onBuyFactionMerchandise);
}

void GuildShopCommands::onBuyFactionMerchandise(const Reply& reply) {
    // The last value tells a readable reply (-1) from an unreadable one (0).
    const FactionShopPurchase purchase{intOr(reply, "RES", -1), intOr(reply, "CV", 0), reply.readable() ? -1 : 0};
    if (purchase.result == 0) {
        for (const auto& [goodsId, count] : readGoodsList(reply, "A", "ID", "N"))
            FactionShopLists::g_arrMdBuyInfos.push_back({goodsId, count});
    }
    // Reached on failure as well, so a refused purchase also ends the wait.
    endWaitWith(kFactionShopEvent, {FactionShopEvent::Bought, purchase});
}

void GuildShopCommands::postRefreshFactionMerchandise() {
    postAndWait(kRefresh, {}, onRefreshFactionMerchandise);
}

void GuildShopCommands::onRefreshFactionMerchandise(const Reply& reply) {
    endWaitWith(kFactionShopEvent, {FactionShopEvent::Refreshed, intOr(reply, "RES", -1)});
}

}  // namespace oblin
