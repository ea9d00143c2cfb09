// The guild's shop: six goods a hero may buy once each for credit or ingots, drawn anew when the offer runs out or
// when he pays for a new one.
#include <algorithm>

#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/GuildRules.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum Command { kLook = 4000, kBuy = 4001, kRefresh = 4002 };
enum Refusal { kNotMember = 3, kYuanbaoShort = 1, kNotOffered = 2, kBagFull = 4, kBought = 5, kCreditShort = 13 };

// The COST_ID that means the price is taken from the member's own credit instead of going through
// charge().
constexpr int kCreditCost = 10;
constexpr std::size_t kOffered = 6;

struct ShopRules {
    int refreshPrice = 0;
    int renewalSeconds = 0;
};
ShopRules shopRulesOf(World& world) {
    const Json& row = world.row("SELECT * FROM tbl_FactionShop_Base_init_conf");
    // Without the row both values are 0: a refresh costs nothing and an offer expires the moment
    // it is drawn.
    return row.is_null() ? ShopRules{} : ShopRules{row["REFRESH_YB_COST"], row["REFRESH_DELTA_TIME"]};
}

/// Six goods that the guild's level has unlocked, each once.
void draw(Server& server, const Guild& guild, ShopOffer& offer) {
    std::vector<int> ids;
    for (const Json& row : server.world.rows("SELECT ID, MIN_LEVEL FROM tbl_FactionShop_Prop_init_conf ORDER BY ID")) {
        if (row["MIN_LEVEL"].get<int>() <= guild.level) ids.push_back(row["ID"]);
    }
    // Clearing first makes the sequence numbers start at 0 again and drops the old bought marks.
    offer.goods.clear();
    while (offer.goods.size() < kOffered && !ids.empty()) {
        const auto chosen = ids.begin() + server.random(0, static_cast<int>(ids.size()) - 1);
        offer.goods.push_back({*chosen, static_cast<int>(offer.goods.size()), false});
        // Removing the chosen ID prevents a second draw of it. A guild with four goods unlocked
        // gets an offer of four, since the loop also ends when the IDs run out.
        ids.erase(chosen);
    }
    // A paid refresh comes through here too, so it restarts the full renewal time.
    offer.renewAt = server.now() + shopRulesOf(server.world).renewalSeconds;
}

Json look(Session& session, const Json&) {
    Server& server = session.server;
    Guild* guild = server.guilds.book.guildOf(session.hero().uid);
    if (!guild) return {{"RES", kNotMember}};
    // A first visit creates an empty offer, which the next check fills at once.
    ShopOffer& offer = server.guilds.book.offers[session.hero().uid];
    if (offer.goods.empty() || server.now() >= offer.renewAt) draw(server, *guild, offer);
    Json goods = Json::array();
    for (const ShopGoods& each : offer.goods) {
        goods.push_back({{"ID", each.id}, {"SEQ", each.seq}, {"BF", each.bought ? 1 : 0}});
    }
    return {{"RES", 0},
            {"C", shopRulesOf(server.world).refreshPrice},
            {"CV", guild->member(session.hero().uid)->credit},
            {"LT", offer.renewAt - server.now()},
            {"FL", guild->level},
            {"GL", goods}};
}

bool bagIsFull(const Hero& hero, int goodsId) {
    const auto used = std::ranges::count_if(hero.bag, [](const BagGrid& grid) { return !grid.isEmpty(); });
    // Goods the hero already carries count as having room even when all grids are used.
    const bool hasRoom = used < kBagGrids || countInBag(hero, goodsId) > 0;
    return liesInBag(goodsId) && !hasRoom;
}

Json buy(Session& session, const Json& request) {
    Server& server = session.server;
    Hero& hero = session.hero();
    Guild* guild = server.guilds.book.guildOf(hero.uid);
    // Captures the guild by reference and copes with a null one, so it can serve the membership
    // check as well.
    const auto refuse = [&](int code) {
        return Json{{"RES", code}, {"CV", guild ? guild->member(hero.uid)->credit : 0}};
    };
    if (!guild) return refuse(kNotOffered);
    ShopOffer& offer = server.guilds.book.offers[hero.uid];
    const int seq = request.at("SEQ");
    const auto goods = std::ranges::find(offer.goods, seq, &ShopGoods::seq);
    // An expired offer is not redrawn here; look() does that, so the hero sees the new goods
    // before buying.
    if (goods == offer.goods.end() || server.now() >= offer.renewAt) return refuse(kNotOffered);
    if (goods->bought) return refuse(kBought);
    // The price and item come from the table at the time of purchase, as the offer stores just the
    // ID.
    const Json& row = server.world.row("SELECT * FROM tbl_FactionShop_Prop_init_conf WHERE ID = ?", {goods->id});
    if (row.is_null()) return refuse(kNotOffered);
    const int item = row["ITEM_ID"];
    const int count = row["ITEM_QTY"];
    const int costId = row["COST_ID"];
    const int cost = row["COST_QTY"];
    GuildMember& self = *guild->member(hero.uid);
    // The refusals from here to the bag check come before anything is taken, so a refused hero
    // keeps his credit, yuanbao and offer.
    if (costId == kCreditCost && self.credit < cost) return refuse(kCreditShort);
    if (costId == kYuanbao && hero.yuanbao < cost) return refuse(kYuanbaoShort);
    if (bagIsFull(hero, item)) return refuse(kBagFull);
    if (costId == kCreditCost) {
        self.credit -= cost;
    } else if (charge(hero, {{costId, cost}}) != 0) {
        // Whatever the currency, a failed charge gets this code, and it returns before the goods
        // are granted.
        return refuse(kYuanbaoShort);
    }
    grant(server.world, hero, {{item, count}});
    // The mark lasts until the next draw, which is what limits each good to one purchase per
    // offer.
    goods->bought = true;
    return {{"RES", 0}, {"CV", self.credit}, {"A", Json::array({{{"ID", item}, {"N", count}}})}};
}

Json refresh(Session& session, const Json&) {
    Server& server = session.server;
    Hero& hero = session.hero();
    Guild* guild = server.guilds.book.guildOf(hero.uid);
    if (!guild) return {{"RES", kNotOffered}};
    // Payment comes before the draw, so a hero who cannot pay keeps his present goods. The reply
    // carries no goods; look() lists them.
    if (charge(hero, {{kYuanbao, shopRulesOf(server.world).refreshPrice}}) != 0) return {{"RES", kYuanbaoShort}};
    draw(server, *guild, server.guilds.book.offers[hero.uid]);
    return {{"RES", 0}};
}

}  // namespace

Feature guildShopFeature() {
    return {.commands = {{kLook, look}, {kBuy, buy}, {kRefresh, refresh}}};
}

}  // namespace sandbox
