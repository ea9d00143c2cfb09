/*
 * Buys, refreshes and browses in the guild shop and checks its cells against the offer and the
 * credit kept by the sandbox. The fixture already opens the shop while it is constructed, so an
 * offer set by a test appears after reopenShop() has made the client look again. Offers and credit
 * are written straight into the guild book, while purchases and refreshes go through touches and a
 * confirming dialog. The request log tells how often the client looked, bought or refreshed.
 */
#include "GuildGame.h"
#include "model/player/CPersonalInfo.h"
#include "screens/guild/CFactionShopLayer.h"
#include "screens/guild/CMerchandiseCell.h"
#include "screens/guild/FactionDonateUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kLook = 4000;
constexpr int kBuy = 4001;
constexpr int kRefresh = 4002;

class GuildShop : public GuildTest {
protected:
    // The credit can be set once the player has joined, because it is stored in his member record.
    // The shop is then opened from the last page of the main window.
    GuildShop() {
        enterCity();
        joinGuild("Harbour Lights", 6);
        setCredit(500);
        reopen();
        tapOnPage(2, "9805205");
    }
    // The player must be a member of Harbour Lights, as neither lookup is checked. An open shop is
    // not reloaded by this.
    void setCredit(int credit) {
        const int me = uid();
        game.sandbox->alterGuilds(
            [&](sandbox::GuildBook& book) { book.named("Harbour Lights")->member(me)->credit = credit; });
    }
    // The offer as the sandbox keeps it: six goods of the table, with their costs.
    void offer(std::vector<int> rows, std::int64_t secondsLeft) {
        const int me = uid();
        const std::int64_t renewAt = game.sandbox->now() + secondsLeft;
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            // Creates the player's offer if he has none yet; the clearing below drops the goods of
            // an earlier one.
            sandbox::ShopOffer& offer = book.offers[me];
            offer.goods.clear();
            // Numbers the goods from 0 in the order given, so rows 6, 7, 8 become 6 with 0, 7 with
            // 1 and 8 with 2, none of them bought.
            for (int seq = 0; const int row : rows) offer.goods.push_back({row, seq++, false});
            offer.renewAt = renewAt;
        });
    }
    CFactionShopLayer& shop() { return *game.find<CFactionShopLayer>(); }
    CMerchandiseCell& cell(int slot) { return *shop().cells(CFactionShopLayer::kBuyList).at(slot); }
    void reopenShop() {
        game.tap(FactionUILayerBase::kCloseAt);
        tapOnPage(2, "9805205");
    }
};

TEST_F(GuildShop, BuysForCreditOnceAndRefusesWhatItCannotPay) {
    offer({6, 7, 8, 9, 10, 11}, 3723);
    reopenShop();
    ASSERT_EQ(shop().cells(CFactionShopLayer::kBuyList).size(), 6u);
    // 3723 seconds are one hour, two minutes and three seconds. The first text has no leading
    // zeros; they come with the first tick, as the end of this test shows.
    EXPECT_EQ(shop().countdown().text(), "1:2:3");
    EXPECT_EQ(shop().contribution(), 500);
    game.screenshot("guild-shop");

    // Taken before the purchase, to have the old figure for the checks after it.
    const int price = cell(1).info().costAmount;
    ASSERT_EQ(cell(1).info().costId, 10);
    game.tap(cell(1).childByTag(71));
    game.screenshot("guild-shop-buy");
    EXPECT_TRUE(game.shows(formatText(text("FACTION_SHOP_IS_BUY"), price, text("FACTION_SHOP_GONGXIAN1"))));
    game.tapPicture(kOkCaption);
    // The request names the good by its number in the offer, here 1, and not by its table row,
    // which is 7.
    EXPECT_EQ(game.sandbox->requests(kBuy).back().body, R"({"SEQ":1})");
    EXPECT_FALSE(cell(1).canBuy());
    EXPECT_EQ(shop().contribution(), 500 - price);
    EXPECT_EQ(guild("Harbour Lights").member(uid())->credit, 500 - price);

    // Changes the book while the shop stays open, so the next purchase cannot be paid; the refused
    // good must remain buyable.
    setCredit(0);
    game.tap(cell(2).childByTag(71));
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("FACTION_SHOP_NOT_ENOUGH_DONATE")));
    EXPECT_TRUE(cell(2).canBuy());

    game.wait(1.1);
    EXPECT_EQ(shop().countdown().text(), "01:02:02");
}

TEST_F(GuildShop, AnIngotPriceIsNamedAsIngotsAndARefreshDrawsANewOffer) {
    offer({5, 10, 15, 20, 25, 30}, 600);
    reopenShop();
    ASSERT_EQ(cell(0).info().costId, 2);
    game.tap(cell(0).childByTag(71));
    EXPECT_TRUE(
        game.shows(formatText(text("FACTION_SHOP_IS_BUY"), cell(0).info().costAmount, text("GOODS_ID_TO_NAME_2"))));
    game.tapPicture(kCancelCaption);

    const int yuanbao = game.sandbox->hero(Game::kHeroName).yuanbao;
    game.tapPicture("14401011");
    game.screenshot("guild-shop-refresh");
    EXPECT_TRUE(game.shows(formatText(text("FACTION_SHOP_IS_COST_YB"), 20)));
    game.tapPicture(kOkCaption);
    EXPECT_EQ(game.sandbox->requests(kRefresh).size(), 1u);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, yuanbao - 20);
    // One look when the fixture opened the shop, one on reopening it and one after the refresh.
    EXPECT_EQ(game.sandbox->requests(kLook).size(), 3u);
    EXPECT_EQ(shop().cells(CFactionShopLayer::kBuyList).size(), 6u);
}

TEST_F(GuildShop, TheOfferRenewsItselfWhenTheCountdownEnds) {
    offer({6, 7, 8, 9, 10, 11}, 2);
    reopenShop();
    // Counted after the reopening, so the one look added below is the renewal's own.
    const std::size_t looks = game.sandbox->requests(kLook).size();
    // Moves the sandbox's clock past the renewal time before the client's two seconds run out, so
    // that its look at zero finds an offer that is due.
    game.sandbox->advanceClock(std::chrono::seconds(5));
    game.wait(4.5);
    game.settle();
    EXPECT_EQ(game.sandbox->requests(kLook).size(), looks + 1);
    // Seconds are left out of the sum: the new countdown must still show more than fifty minutes.
    EXPECT_GT(shop().countdown().hours * 3600 + shop().countdown().minutes * 60, 3000);
}

TEST_F(GuildShop, GoodsLeftBehindByALateAnswerJoinNoNewOffer) {
    // These lists are static and outlive the shop layer. The extra good takes slot 6, next to the
    // slots 0 to 5 of a real offer, and would make a seventh cell if reopening did not clear it.
    FactionShopLists::g_arrMdInfos.push_back({.rowId = 7, .slot = 6, .bought = 0});
    FactionShopLists::g_arrMdBuyInfos.push_back({1000001, 5});
    reopenShop();
    EXPECT_EQ(shop().cells(CFactionShopLayer::kBuyList).size(), 6u);
    EXPECT_TRUE(FactionShopLists::g_arrMdBuyInfos.empty());
}

TEST_F(GuildShop, AllGoodsShowTheirLocksBadgesAndTips) {
    game.tapPicture("14401010");
    const auto& all = shop().cells(CFactionShopLayer::kAllGoods);
    // Also guards the fixed indices below.
    ASSERT_GT(all.size(), 80u);
    EXPECT_EQ(all[0]->info().count, 1);
    EXPECT_EQ(all[1]->info().count, 2);
    // The third cell holds row 4, so a position in this list cannot be used as a row id.
    EXPECT_EQ(all[2]->info().rowId, 4);
    const auto locked = std::ranges::find_if(all, [](auto* each) { return each->info().lockState == 2; });
    ASSERT_NE(locked, all.end());
    game.tap(all[0]->childByTag(72)->childByTag(77));
    EXPECT_TRUE(game.find<GameTipsWidget>());
    game.screenshot("guild-shop-all");
    // Switching back to the offer must also take the open tip away.
    game.tapPicture("14401017");
    EXPECT_FALSE(game.find<GameTipsWidget>());
    EXPECT_EQ(shop().currentList(), CFactionShopLayer::kBuyList);
    game.tapPicture("14401009");
    EXPECT_TRUE(game.find<FactionDonateUILayer>());
}

}  // namespace
}  // namespace oblin::test
