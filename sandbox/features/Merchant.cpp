// The townspeople who trade: what each merchant sells, the lots a hero sold that he may buy back, and the honour
// exchange. A purchase charges and delivers both or neither.
#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kStoreList = 132;
constexpr int kBuyBackList = 133;
constexpr int kBuy = 134;
constexpr int kBuyBack = 136;
constexpr int kExchange = 3401;

enum BuyRefusal { kShortOfMoney = 1, kBagFull = 2, kNoSuchGoods = 3 };
enum BuyBackRefusal { kNoRoom = 1, kTooFewCoins = 2, kNoSuchLot = 5 };
// kCannotExchange stands for unknown goods, an unknown currency, a price of zero or less and a
// full bag alike.
enum ExchangeRefusal { kTooLittleHonour = 3401, kTooFewYuanbao = 3402, kCannotExchange = 5 };
constexpr int kNotAMerchant = 5;
constexpr int kPaidInCoins = 1;

/// Only to one who stands in the merchant's own city.
bool isMerchantHere(Session& session, int npc) {
    // An unknown npc, one of another type and one in another city all give no row, so the caller
    // cannot tell them apart.
    return !session.world
                .row("SELECT ID FROM tbl_npc WHERE ID = ? AND SCENE_ID = ? AND TYPE IN (1, 2, 5)",
                     {npc, session.hero().city})
                .is_null();
}

int qualityOf(World& world, int goodsId) {
    // The first table that holds the id decides; goods in none of them count as quality 1.
    for (const char* table : {"tbl_bag_material_conf", "tbl_bag_equipmaterial_conf", "tbl_bag_exchange_conf"}) {
        const Json& row = world.row(std::string("SELECT QUALITY FROM ") + table + " WHERE ID = ?", {goodsId});
        if (!row.is_null()) return row.at("QUALITY");
    }
    return 1;
}

Json storeList(Session& session, const Json& request) {
    const int npc = request.at("nid");
    if (!isMerchantHere(session, npc)) return {{"RES", kNotAMerchant}};
    Json goods = Json::array();
    for (const Json& row : session.world.rows("SELECT * FROM srv_merchant_goods WHERE NPC = ? ORDER BY GID", {npc})) {
        // GID is the entry that buy expects as fromid. The outer MID is the currency, the inner
        // one the goods.
        goods.push_back({{"GID", row.at("GID")},
                         {"COUNT", row.at("COUNT")},
                         {"MID", row.at("MONEY")},
                         {"ITEMINFO",
                          {{"MID", row.at("GOODS")},
                           {"PRICE", row.at("PRICE")},
                           {"SELL_PRICE", salePrice(session.world, {.goods = row.at("GOODS"), .count = 1})}}}});
    }
    return {{"RES", 0}, {"SG", goods}};
}

// The number must be that of a grid placeInBag has just filled, since the pointer is used without
// a test.
Json grid(World& world, Hero& hero, int number) {
    const BagGrid& held = *bagGrid(hero, number);
    Json item = describePiece(world, held);
    // The whole grid's price is divided by its count, so 3 pieces worth 90 show 30. The maximum
    // keeps a count of 0 from dividing by zero.
    item.update({{"PRICE", 0},
                 {"SELL_PRICE", salePrice(world, held) / std::max(held.count, 1)},
                 {"QUALITY", qualityOf(world, held.goods)}});
    return {{"GID", number}, {"COUNT", held.count}, {"ITEMINFO", item}};
}

Json buy(Session& session, const Json& request) {
    const int npc = request.at("nid");
    if (!isMerchantHere(session, npc)) return {{"RES", kNotAMerchant}};
    const Json& row =
        session.world.row("SELECT * FROM srv_merchant_goods WHERE NPC = ? AND GID = ?", {npc, request.at("fromid")});
    if (row.is_null()) return {{"RES", kNoSuchGoods}};
    const int count = row.at("COUNT");
    // MONEY 1 means coins; any other value is paid in yuanbao.
    const int money = row.at("MONEY") == kPaidInCoins ? kCoin : kYuanbao;
    // Charging and delivering both happen to a copy. Leaving early throws it away, so a full bag
    // costs nothing.
    Hero after = session.hero();
    // PRICE is for one piece: an entry of 10 at 5 each costs 50.
    if (charge(after, {{money, row.at("PRICE").get<int>() * count}}) != 0) return {{"RES", kShortOfMoney}};
    const int goods = row.at("GOODS");
    // Rocks go into the rock bag, and no grid takes them.
    if (!liesInBag(goods)) {
        // GID -1 tells that the goods lie in no grid.
        grant(session.world, after, {{goods, count}});
        session.hero() = std::move(after);
        return {{"RES", 0}, {"GRID", {{"GID", -1}, {"COUNT", count}, {"ITEMINFO", {{"MID", goods}}}}}};
    }
    const int number = placeInBag(after, goods, count);
    if (number == 0) return {{"RES", kBagFull}};
    session.hero() = std::move(after);
    return {{"RES", 0}, {"GRID", grid(session.world, session.hero(), number)}};
}

Json buyBackList(Session& session, const Json&) {
    Json lots = Json::array();
    for (const SoldLot& lot : session.hero().trade.sold) {
        lots.push_back({{"GID", lot.entry},
                        {"COUNT", lot.goods.count},
                        {"ITEMINFO", {{"MID", lot.goods.goods}, {"SELL_PRICE", lot.price}}}});
    }
    return {{"RES", 0}, {"BBG", lots}};
}

/// The lot comes back whole, into a grid of its own, for what it was sold for.
Json buyBack(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const auto lot = std::ranges::find(hero.trade.sold, request.at("fromid").get<int>(), &SoldLot::entry);
    if (lot == hero.trade.sold.end()) return {{"RES", kNoSuchLot}};
    // Room is checked before money, so a hero who lacks both gets kNoRoom.
    const int number = freeBagGrid(hero);
    if (number == 0) return {{"RES", kNoRoom}};
    Hero after = hero;
    if (charge(after, {{kCoin, lot->price}}) != 0) return {{"RES", kTooFewCoins}};
    *bagGrid(after, number) = lot->goods;
    // lot points into the list of hero, so the copy is searched by entry number instead.
    std::erase_if(after.trade.sold, [entry = lot->entry](const SoldLot& sold) { return sold.entry == entry; });
    // Read before the move, after which neither the copy nor lot may be used.
    const int piece = bagGrid(after, number)->piece;
    hero = std::move(after);
    return {{"RES", 0}, {"LATID", number}, {"EID", piece}};
}

Json exchange(Session& session, const Json& request) {
    const int goodsId = request.at("id");
    const int paid = request.at("t");
    // Several rows may share an ID; the one with the lowest GID counts.
    const Json& row =
        session.world.row("SELECT * FROM tbl_honor_business_conf WHERE ID = ? ORDER BY GID LIMIT 1", {goodsId});
    if (row.is_null() || (paid != kHonour && paid != kYuanbao)) return {{"res", kCannotExchange}};
    const int price = row.at(paid == kHonour ? "HONOR" : "YB");
    // A price of zero or less means that these goods are not for sale in the chosen currency.
    if (price <= 0) return {{"res", kCannotExchange}};
    const int count = row.at("NUM");
    Hero after = session.hero();
    if (charge(after, {{paid, price}}) != 0) return {{"res", paid == kHonour ? kTooLittleHonour : kTooFewYuanbao}};
    // Stays -1 for goods that lie in no grid; 0 from placeInBag means no room, and the charged
    // copy is dropped.
    int number = -1;
    if (liesInBag(goodsId)) {
        number = placeInBag(after, goodsId, count);
        if (number == 0) return {{"res", kCannotExchange}};
    } else {
        grant(session.world, after, {{goodsId, count}});
    }
    session.hero() = std::move(after);
    // For a grid this is all that it holds now, otherwise the number just granted.
    const int held = number > 0 ? bagGrid(session.hero(), number)->count : count;
    return {{"res", 0}, {"gid", number}, {"n", held}};
}

}  // namespace

Feature merchantFeature() {
    return {.commands = {{kStoreList, storeList},
                         {kBuyBackList, buyBackList},
                         {kBuy, buy},
                         {kBuyBack, buyBack},
                         {kExchange, exchange}}};
}

}  // namespace sandbox
