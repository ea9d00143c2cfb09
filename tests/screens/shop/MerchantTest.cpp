/*
 * Checks trade with a city merchant and the honour exchange, by touch in the running game and then
 * as rules called directly. The merchant is reached by walking to an NPC and choosing from the
 * menu, the exchange through the city HUD. From there the tests act on rows of the shop's board
 * and compare the sandbox's hero with the texts and lists on the screen. The rule tests need no
 * game: they cover which rows a tab lists, which price applies and what a tip says for a goods id.
 */
#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "model/goods/GoodsId.h"
#include "model/player/CPersonalInfo.h"
#include "model/shop/Merchant.h"
#include "model/shop/MerchantRules.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/CityHud.h"
#include "screens/common/CityOpeners.h"
#include "screens/common/Screens.h"
#include "screens/shop/BusinessmanUILayer.h"
#include "screens/shop/CBusinessTableViewWidget.h"
#include "screens/shop/MerchantTip.h"
#include "support/CitySteps.h"
#include "support/PackTest.h"
#include "support/TipButtons.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/PackWidget.h"
#include "world/city/Townspeople.h"
#include "world/entity/NPC.h"

namespace oblin::test {
namespace {

using namespace merchant;

constexpr int kPippa = 1003;
constexpr int kMossJelly = 1000001;  // 5 for 8 coins each, the first row
constexpr int kWolfFang = 1000002;
constexpr int kCrown = 1100041;  // 9000 coins, more than a new hero has
constexpr int kMossGrid = 4;     // where the sold jellies lie

class Merchant : public GameTest {
protected:
    // The preparation runs last, so it can overwrite the bag laid out here; without one the hero
    // keeps the default bag of 80 grids.
    void talkToPippa(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            // The bag must have its size before a grid is written by index.
            hero.bag.resize(80);
            // Three Wolf Fang to sell: the buy-back test finds them by this grid.
            hero.bag[kMossGrid] = {.goods = kWolfFang, .count = 3};
            if (prepare) prepare(hero);
        });
        game.tap(static_cast<const engine::Node*>(Townspeople::find(kPippa)));
        // The hero walks to the NPC first, and the menu entry tapped next appears only after that.
        awaitArrival(game);
        game.tapText(text("MAINGAME_TOOL_BUSINESS_NPC"));
        game.settle();
        game.wait(0.5);
    }
    // Nothing is laid out here beforehand, so a caller that wants to receive goods has to size the
    // bag in its own preparation.
    void openExchange(const std::function<void(Sandbox::Hero&)>& prepare) {
        game.startInCity(prepare);
        cityHud()->openBusinessUI(TradeKind::Honour);
        game.settle();
        game.wait(0.5);
    }
    BusinessmanUILayer* shop() { return game.find<BusinessmanUILayer>(); }
    CBusinessTableViewWidget* board() { return shop() ? shop()->board() : nullptr; }
    // Gives the content of the cell and not the cell itself, or null when there is no board or the
    // table has no cell at this index. A row far down needs the table scrolled first.
    engine::Node* row(int index) {
        engine::TableCell* cell = board() ? board()->table()->cellAt(index) : nullptr;
        return cell ? cell->childByTag(1) : nullptr;
    }
    void buy(int index) {
        ASSERT_TRUE(row(index)) << "row " << index;
        // The point is in the row's own coordinates and is turned into a world position, so it
        // still hits after the table has scrolled.
        game.tap(row(index)->toWorld({236, 36}));
        game.settle();
    }
    // The row must exist; unlike buy, this does not check.
    void tapIcon(int index) { game.tap(row(index)->toWorld({36, 36})); }
    void tapTab(int tag) {
        ASSERT_TRUE(shop());
        game.tap(shop()->childByTag(tag));
        game.settle();
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    // Adds up all grids, as the same goods may lie in more than one. The loop runs over a member
    // of a returned copy, and binding to that member keeps the whole copy alive until the loop
    // ends.
    int inBag(int goods) {
        int count = 0;
        for (const auto& grid : hero().bag) count += grid.goods == goods ? grid.count : 0;
        return count;
    }
};

TEST_F(Merchant, BuyingChargesTheCoinsAndTheGoodsLandInTheBagBeside) {
    talkToPippa();
    ASSERT_TRUE(shop());
    ASSERT_TRUE(game.find<PlayerBagUILayer>()) << "the bag opens beside the shop";
    EXPECT_LT(shop()->x(), game.find<PlayerBagUILayer>()->x());
    ASSERT_EQ(board()->rows().size(), 7u);
    EXPECT_TRUE(game.shows("Moss Jelly *5")) << game.shownTexts();
    EXPECT_TRUE(game.shows(text("TASKUI_COIN") + " 40"));

    const int coins = hero().coin;
    buy(0);
    // The row sells 5 jellies at 8 coins, so 40 in all. The sandbox's hero and the client's player
    // are compared separately, since a purchase has to reach both.
    EXPECT_EQ(hero().coin, coins - 40);
    EXPECT_EQ(player().coin, coins - 40);
    EXPECT_EQ(inBag(kMossJelly), 5);
    game.screenshot("merchant-bought");
    game.wait(2);

    // The crown is the last row, below the four in view.
    const Rect table = board()->table()->worldBox();
    game.drag({table.center().x, table.y + 20}, {table.center().x, table.y + 300}, 20, 10);
    game.wait(0.5);
    buy(6);
    EXPECT_TRUE(game.shows(text("BUSINESSUI_TIPS_COIN_NOTENOUGH")));
    EXPECT_EQ(hero().coin, coins - 40);
    EXPECT_EQ(inBag(kCrown), 0);

    // Closing the shop sends the bag back to the middle.
    const float aside = game.find<PlayerBagUILayer>()->x();
    game.tap(shop()->toWorld({299, 421}));
    game.wait(1);
    EXPECT_FALSE(shop());
    ASSERT_TRUE(game.find<PlayerBagUILayer>());
    EXPECT_LT(game.find<PlayerBagUILayer>()->x(), aside);
    // The mark of an open merchant window must be gone as well, not just the window.
    EXPECT_FALSE(globals().getBusinessDlgOpended());
}

TEST_F(Merchant, ATouchOnTheIconShowsTheTipAndOneOnThePriceDoesNot) {
    talkToPippa();
    ASSERT_TRUE(row(3));
    // Well to the right of the icon, which is touched at 36.
    game.tap(row(3)->toWorld({120, 26}));
    EXPECT_FALSE(game.find<GameTipsWidget>());
    tapIcon(3);
    ASSERT_TRUE(game.find<GameTipsWidget>());
    EXPECT_TRUE(game.shows("Iron Sword"));
    game.screenshot("merchant-tab1-tip");
    tapTab(kBuyBack);
    EXPECT_FALSE(game.find<GameTipsWidget>()) << "a tab closes the tip";
}

TEST_F(Merchant, WhatIsSoldWhileTheBuyBackShowsCanBeBoughtBack) {
    talkToPippa();
    ASSERT_TRUE(shop());
    tapTab(kBuyBack);
    ASSERT_TRUE(board());
    EXPECT_TRUE(board()->rows().empty());
    // 133 is the request that fetches the sold goods. Counting it shows that opening the tab asks
    // once and that touching the open tab does not ask again.
    EXPECT_EQ(game.sandbox->requests(133).size(), 1u);
    tapTab(kBuyBack);
    EXPECT_EQ(game.sandbox->requests(133).size(), 1u) << "the current tab sends nothing";

    const int coins = hero().coin;
    auto* bag = game.find<PlayerBagUILayer>();
    ASSERT_TRUE(bag && bag->packOf(bag->currentPage()));
    game.tap(bag->packOf(bag->currentPage())->getItem(kMossGrid));
    // The first button of the bag's tip makes the sale. The shop's tab is not touched afterwards,
    // so the new row has to arrive by itself.
    pressTipButton(game, 0);
    game.settle();
    ASSERT_EQ(board()->rows().size(), 1u) << "the sale is there at once";
    // Three pieces bring 75 coins, and buying them back costs the same 75, which is why the hero
    // ends with the coins he started with.
    EXPECT_EQ(hero().coin, coins + 75);
    EXPECT_EQ(inBag(kWolfFang), 0);
    EXPECT_TRUE(game.shows("Wolf Fang *3"));
    tapIcon(0);
    game.screenshot("merchant-tab2-tip");
    tapIcon(0);

    buy(0);
    EXPECT_EQ(inBag(kWolfFang), 3);
    EXPECT_EQ(hero().coin, coins);
    EXPECT_TRUE(board()->rows().empty()) << "the list is asked again";
    EXPECT_TRUE(hero().trade.sold.empty());
}

TEST_F(Merchant, AFullBagRefusesAndCostsNothing) {
    talkToPippa([](Sandbox::Hero& hero) {
        // Fills all 80 grids, the prepared one included, so no free grid is left for the purchase.
        for (auto& grid : hero.bag) grid = {.goods = 1000004, .count = 1};
    });
    const int coins = hero().coin;
    buy(1);
    EXPECT_TRUE(game.shows(text("BUSINESSUI_TIPS_FULL_BAG")));
    EXPECT_EQ(hero().coin, coins);
}

TEST_F(Merchant, TheHonourExchangePaysInHonourOrYuanbaoByTab) {
    openExchange([](Sandbox::Hero& hero) {
        // Enough for one purchase in each currency and too little for a second: 130 - 120 leaves
        // 10, and 12 - 10 leaves 2.
        hero.honour = 130;
        hero.yuanbao = 12;
        hero.bag.resize(80);
    });
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->tab(), kHonour);
    ASSERT_EQ(board()->rows().size(), 6u);
    EXPECT_TRUE(game.shows(text("TASKUI_HONOR") + " 120"));
    tapIcon(2);
    EXPECT_TRUE(game.shows(text("ROCK_UI_TIP_APPEND")));
    game.screenshot("merchant-tab4-tip");
    tapIcon(2);

    buy(1);  // a cinder heart for 120 honour
    EXPECT_TRUE(game.shows(text("EXCHANGE_SUCCESSFUL")));
    EXPECT_EQ(hero().honour, 10);
    EXPECT_EQ(inBag(1000006), 1);
    buy(1);
    EXPECT_TRUE(game.shows(text("HONOR_NOT_ENOUGH")));
    EXPECT_EQ(inBag(1000006), 1);

    tapTab(kYuanbao);
    ASSERT_EQ(board()->rows().size(), 4u) << "only the offers with a yuanbao price";
    EXPECT_TRUE(game.shows(text("TASKUI_YB") + " 10"));
    tapIcon(3);
    game.screenshot("merchant-tab5-tip");
    tapIcon(3);
    // The same goods stood at index 1 on the honour tab. Offers without a yuanbao price are left
    // out here, which moves the later ones up.
    buy(0);  // the cinder heart again, for 10 yuanbao
    EXPECT_EQ(hero().yuanbao, 2);
    EXPECT_EQ(inBag(1000006), 2);
    buy(0);
    EXPECT_TRUE(game.shows(text("YB_NOT_ENOUGH")));
    EXPECT_EQ(hero().yuanbao, 2);
}

TEST_F(Merchant, ThePurchaseFliesTheRowsCountAndTellsTheBagWhatTheGridHolds) {
    // The grid already holds 2 jellies, so the 5 bought ones join them there and make 7.
    talkToPippa([](Sandbox::Hero& hero) { hero.bag[0] = {.goods = kMossJelly, .count = 2}; });
    std::vector<Bag_BuyGoods> told;
    // Declared after the list and therefore destroyed before it, while the callback still refers
    // to that list.
    Subscriptions ears;
    ears.observe(kBagEvent, [&](const NotifyData* event) {
        // Other bag events arrive on the same channel; for those the cast gives null and they are
        // passed over.
        if (const auto* goods = event->as<Bag_BuyGoods>()) told.push_back(*goods);
    });
    buy(0);
    ASSERT_EQ(told.size(), 1u);
    // The event counts grids from 1: the jellies lie in the bag's grid 0.
    EXPECT_EQ(told[0].grid, 1);
    EXPECT_EQ(told[0].goodsId, kMossJelly);
    EXPECT_EQ(told[0].count, 7) << "the grid's count, not the row's";
    EXPECT_TRUE(game.shows("Moss Jelly"));
}

// ---- Rules without a window.

class MerchantRules : public PackTest {};

TEST_F(MerchantRules, EachTabListsItsRows) {
    // Goods 2 is the only one with a 3 as its second number, and the only one on the yuanbao tab.
    // The honour tab does not filter, so even goods 1 with its zeros is listed there. An unknown
    // tab, such as 7, lists nothing.
    const std::vector<CGoodsInfo> goods{
        {{.goodsId = 1}, 0, 0, 1, 1, 1, 1}, {{.goodsId = 2}, 5, 3, 1, 1, 2, 1}, {{.goodsId = 3}, 5, 0, 1, 1, 3, 1}};
    const std::vector<CGoodsInfo> sold{{{.goodsId = 9}}};
    const auto ids = [](const std::vector<CGoodsInfo>& rows) {
        std::vector<int> out;
        for (const CGoodsInfo& row : rows) out.push_back(row.goodsId);
        return out;
    };
    const std::pair<int, std::vector<int>> kCases[] = {{kGoods, {1, 2, 3}},  {kBuyBack, {9}}, {kWares, {1, 2, 3}},
                                                       {kHonour, {1, 2, 3}}, {kYuanbao, {2}}, {7, {}}};
    for (const auto& [tab, expected] : kCases) EXPECT_EQ(ids(rowsOfTab(tab, goods, sold)), expected) << tab;
}

TEST_F(MerchantRules, TheExchangeListComesInEntryOrderWithTheMaterialsQuality) {
    const std::vector<CGoodsInfo> list = readExchangeList();
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[1].goodsId, 1000006);
    EXPECT_EQ(list[1].honourPrice, 120);
    EXPECT_EQ(list[1].yuanbaoPrice, 10);
    EXPECT_EQ(list[1].quality, 4);
    EXPECT_EQ(list[2].quality, 1) << "a rock has no row among the materials";
    EXPECT_EQ(priceOf(list[1], kHonour), (Price{"TASKUI_HONOR", 120}));
    EXPECT_EQ(priceOf(list[1], kYuanbao), (Price{"TASKUI_YB", 10}));
    CGoodsInfo inYuanbao{{.price = 80}};
    // Among the wares the money type of the goods picks the currency, whereas on the exchange tabs
    // the tab itself does.
    inYuanbao.moneyType = 2;
    EXPECT_EQ(priceOf(inYuanbao, kWares), (Price{"TASKUI_YB", 80}));
}

TEST_F(MerchantRules, TheTipSaysWhatTheRangeOfTheGoodsIdNeeds) {
    const auto texts = [](int goodsId) {
        std::vector<std::string> out;
        for (const MerchantTipLine& line : merchantTipLines(goodsId)) out.push_back(line.text);
        return out;
    };
    EXPECT_EQ(texts(1000002),
              (std::vector<std::string>{"Wolf Fang", text("BAG_ITEMTIP_TITLE_DESC"), "Sharp enough to sew leather."}));
    const std::vector<std::string> sword = texts(1100001);
    // Guards the indexing below; the lines between the level and the sockets are left open.
    ASSERT_GE(sword.size(), 4u);
    EXPECT_EQ(sword[0], "Iron Sword");
    EXPECT_EQ(sword[1], text("BAG_ITEMTIP_TITLE_USELEVEL") + "1 and above") << "one blank before the tail";
    EXPECT_EQ(merchantTipLines(1100001)[1].color, (Color{140, 208, 80}));
    EXPECT_EQ(sword.back(), text("BAG_ITEMTIP_TITLE_EQUIP_STONE") + "(0 / 4)");
    const std::vector<std::string> rock = texts(1200012);
    EXPECT_EQ(rock, (std::vector<std::string>{"Cut Ruby", text("ROCK_UI_TIP_APPEND"), "Attack +25",
                                              text("ROCK_UI_TIP_DETAIL"),
                                              text("BUSINESSUI_TIPS_DESCRIPTION") + "Set it in a weapon."}));
    const std::vector<std::string> gift = texts(9000001);
    ASSERT_GE(gift.size(), 4u);
    EXPECT_EQ(gift[2], text("BAG_ITEMTIP_TITLE_OPEN_TO_GET"));
    // These ids get no tip lines at all, which differs from the exchange id below, whose range is
    // known although its row is missing.
    for (const int none : {currency::kCoin, 1300001, 2200001, 20000000}) EXPECT_TRUE(texts(none).empty()) << none;
    EXPECT_EQ(texts(15000000).size(), 2u) << "an exchange id without a row keeps its two lines";
}

}  // namespace
}  // namespace oblin::test
