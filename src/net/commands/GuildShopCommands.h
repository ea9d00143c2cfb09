// The guild's shop. Each request shows the waiting layer until it is answered.
#pragma once

#include "model/guild/FactionShop.h"
#include "net/ReplyHandler.h"

namespace oblin {

class GuildShopCommands {
public:
    static void postGetFactionShopInfo();
    static void postBuyFactionMerchandise(int slot);
    static void postRefreshFactionMerchandise();

private:
    static void onGetFactionShopInfo(const Reply& reply);
    static void onBuyFactionMerchandise(const Reply& reply);
    static void onRefreshFactionMerchandise(const Reply& reply);
};

}  // namespace oblin
