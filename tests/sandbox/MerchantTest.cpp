// The merchants as the server keeps them: what each sells, the lots that a hero may buy back, and the honour exchange.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

// Trades as Ann with the merchants and checks each reply against the coins, goods and lots that
// the sandbox holds for her, so that a refusal is seen to change nothing. Prices are met or missed
// on purpose by writing her purse directly, and fillTheBag leaves a delivery nowhere to go. Grids
// count from 1 on the wire but from 0 in the bag.
constexpr int kPippa = 1003;  // in Oakvale, for coins
constexpr int kPoppy = 2003;  // in Ashford
constexpr int kElder = 1001;  // sells nothing
constexpr int kGiftGrid = 1;  // a new hero's welcome gift, which a merchant buys for 50
constexpr int kGift = 9000001;

// The grid is left open with toid 0, and the tests read from the reply where the goods went.
Json buy(Client& client, int npc, int entry) {
    return client.ask(134, {{"tid", 100}, {"nid", npc}, {"fromid", entry}, {"toid", 0}});
}

// Resizing first keeps the loop within the bag even if it was stored shorter. Only empty grids
// among the open ones are filled, so what she owns stays.
void fillTheBag(Sandbox& sandbox) {
    sandbox->alterHero("Ann", [](auto& hero) {
        hero.bag.resize(sandbox::kBagGrids);
        for (int grid = 0; grid < hero.openGrids; ++grid) {
            if (hero.bag[grid].isEmpty()) hero.bag[grid] = {.goods = 1000004, .count = 1};
        }
    });
}

TEST_F(InCity, AMerchantChargesAndDeliversBothOrNeither) {
    const Json list = client.ask(132, {{"tid", 100}, {"nid", kPippa}});
    ASSERT_EQ(list["SG"].size(), 7u);
    EXPECT_EQ(
        list["SG"][0],
        (Json{
            {"GID", 1}, {"COUNT", 5}, {"MID", 1}, {"ITEMINFO", {{"MID", 1000001}, {"PRICE", 8}, {"SELL_PRICE", 10}}}}));
    EXPECT_NE(client.ask(132, {{"tid", 100}, {"nid", kPoppy}})["RES"], 0) << "she trades in Ashford";
    EXPECT_NE(client.ask(132, {{"tid", 100}, {"nid", kElder}})["RES"], 0);

    const int coins = ann().coin;
    const Json bought = buy(client, kPippa, 1);
    ASSERT_EQ(bought["RES"], 0);
    EXPECT_EQ(bought["GRID"]["COUNT"], 5);
    EXPECT_EQ(bought["GRID"]["ITEMINFO"]["MID"], 1000001);
    EXPECT_EQ(ann().bag[bought["GRID"]["GID"].get<int>() - 1].goods, 1000001);
    // Entry 1 is five pieces at PRICE 8, hence 5 * 8 = 40.
    EXPECT_EQ(ann().coin, coins - 40);
    EXPECT_EQ(buy(client, kPippa, 1)["GRID"]["COUNT"], 10) << "a stack grows";

    EXPECT_EQ(buy(client, kPippa, 7)["RES"], 1) << "the crown costs more than he has";
    EXPECT_EQ(buy(client, kPoppy, 1)["RES"], 5) << "not here";
    EXPECT_EQ(buy(client, kPippa, 99)["RES"], 3);
    fillTheBag(sandbox);
    EXPECT_EQ(buy(client, kPippa, 2)["RES"], 2);
    EXPECT_EQ(ann().coin, coins - 80) << "refusals cost nothing";
}

TEST_F(InCity, ASoldLotIsBoughtBackWholeForItsPriceAndOutlivesARestart) {
    ASSERT_EQ(client.ask(135, {{"fromid", kGiftGrid}})["RES"], 0);
    const Json lots = client.ask(133)["BBG"];
    ASSERT_EQ(lots.size(), 1u);
    EXPECT_EQ(lots[0], (Json{{"GID", 1}, {"COUNT", 1}, {"ITEMINFO", {{"MID", kGift}, {"SELL_PRICE", 50}}}}));

    sandbox.restart();
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    ASSERT_EQ(again.ask(133)["BBG"].size(), 1u);
    // One coin below the lot's price of 50.
    sandbox->alterHero("Ann", [](auto& hero) { hero.coin = 49; });
    EXPECT_EQ(again.ask(136, {{"fromid", 1}, {"toid", 0}})["RES"], 2);
    sandbox->alterHero("Ann", [](auto& hero) { hero.coin = 1000; });
    fillTheBag(sandbox);
    // Now she can pay but has no room. The lot survives both refusals, as it is bought back below.
    EXPECT_EQ(again.ask(136, {{"fromid", 1}, {"toid", 0}})["RES"], 1);
    // Index 6 is grid 7 on the wire, the only free one, so LATID has to name it.
    sandbox->alterHero("Ann", [](auto& hero) { hero.bag[6] = {}; });
    const Json back = again.ask(136, {{"fromid", 1}, {"toid", 0}});
    EXPECT_EQ(back["RES"], 0);
    EXPECT_EQ(back["LATID"], 7);
    EXPECT_EQ(ann().bag[6].goods, kGift);
    EXPECT_EQ(ann().coin, 950);
    EXPECT_TRUE(ann().trade.sold.empty());
    EXPECT_NE(again.ask(136, {{"fromid", 1}, {"toid", 0}})["RES"], 0) << "a lot comes back once";
}

TEST_F(InCity, TheHonourExchangePaysInTheCurrencyAsked) {
    sandbox->alterHero("Ann", [](auto& hero) {
        hero.honour = 130;
        hero.yuanbao = 12;
    });
    // Currency 9 is honour and 2 is yuanbao. The goods 1000006 cost 120 of the one (130 - 120 =
    // 10) or 10 of the other (12 - 10 = 2), so a second purchase in either falls short, with a
    // refusal code for each.
    const auto exchange = [&](int goods, int currency) { return client.ask(3401, {{"id", goods}, {"t", currency}}); };
    EXPECT_NE(exchange(1000005, 2)["res"], 0) << "it has no yuanbao price";
    EXPECT_EQ(exchange(1000006, 9)["res"], 0);
    EXPECT_EQ(ann().honour, 10);
    EXPECT_EQ(exchange(1000006, 9)["res"], 3401);
    const Json paid = exchange(1000006, 2);
    EXPECT_EQ(paid["res"], 0);
    EXPECT_EQ(paid["n"], 2) << "the grid now holds two";
    EXPECT_EQ(ann().yuanbao, 2);
    EXPECT_EQ(exchange(1000006, 2)["res"], 3402);
    sandbox->alterHero("Ann", [](auto& hero) { hero.yuanbao = 15; });
    const Json rock = exchange(1200012, 2);
    EXPECT_EQ(rock["res"], 0);
    EXPECT_EQ(rock["gid"], -1) << "rocks go into the rock bag";
    EXPECT_EQ(sandbox::countInBag(ann(), 1200012), 0);
}

}  // namespace
}  // namespace oblin::test
