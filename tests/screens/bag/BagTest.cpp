/*
 * Drives the bag's goods pages with taps and swipes against a sandbox server and compares what is
 * drawn with what the sandbox's hero holds. A test opens the screen through the fixture, which
 * fills the bag before the city starts. Helpers that take only an index mean the page in view, so
 * a swipe changes which grid the same index names. Pages count from 0 and hold sixteen grids:
 * index 10 on page 1 is grid 27. The tip opened by a tap is read line by line, and its buttons are
 * pressed by tag.
 */
#include "core/ResourceManager.h"
#include "engine/text/Label.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "screens/bag/BaseBagItemTip.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/Screens.h"
#include "support/Game.h"
#include "support/TipButtons.h"
#include "ui/ItemTips.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/PackWidget.h"
#include "ui/widgets/TabButton.h"

namespace oblin::test {
namespace {

// A new hero's bag: the welcome gift, a helm with a sapphire, three fox cards and a whelp card; and here the spoils of
// a first fight, four moss jellies.
enum StartingGrid { kGift = 0, kHelm = 1, kFoxCards = 2, kWhelpCard = 3, kMoss = 4 };
enum TipButton { kFirst = 0, kSecond = 1 };
constexpr int kWhelp = 5000001;

class Bag : public GameTest {
protected:
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            // Room for 80 grids lets a test's prepare step write to indexes up to 79, such as 16,
            // without reaching past the end.
            hero.bag.resize(80);
            hero.bag[kMoss] = {.goods = 1000001, .count = 4};
            // Runs after the defaults, so a test can add to them or overwrite them.
            if (prepare) prepare(hero);
        });
        ASSERT_TRUE(openScreen(screen::kBag, {BagArgs::kItems}));
        game.settle();
    }
    PlayerBagUILayer* bag() { return game.find<PlayerBagUILayer>(); }
    engine::Node* slot(int page, int index) { return bag()->packOf(page)->getItem(index); }
    // Null for an open grid that is empty. A locked grid also has a child under tag 0, so a
    // non-null result on a later page can mean a lock and not goods.
    engine::Node* icon(int index) { return slot(bag()->currentPage(), index)->childByTag(0); }
    // A grid without a label gives an empty string, which is also what a single piece shows: four
    // moss give "4", one whelp card gives "".
    std::string count(int index) {
        const auto* label = dynamic_cast<engine::Label*>(slot(bag()->currentPage(), index)->childByTag(1));
        return label ? label->text() : "";
    }
    void tapGrid(int index) { game.tap(slot(bag()->currentPage(), index)); }
    BaseBagItemTip* tip() { return game.find<BaseBagItemTip>(); }
    // The three parts of a line are joined before the search, so the words may run from prefix
    // into body or suffix, but not from one line into the next. False when no tip is open.
    bool tipSays(std::string_view words) {
        if (!tip()) return false;
        return std::ranges::any_of(tip()->lines(), [&](const BagItemTipText& line) {
            return (line.prefix + line.body + line.suffix).find(words) != std::string::npos;
        });
    }
    // Text for failure messages. With no tip it loops over an empty vector and returns "", so it
    // can be streamed whatever the state.
    std::string tipLines() {
        std::string all;
        for (const BagItemTipText& line : tip() ? tip()->lines() : std::vector<BagItemTipText>{})
            all += "[" + line.prefix + line.body + line.suffix + "]\n";
        return all;
    }
    // The qualifier is needed because this member hides the free function of the same name.
    Button* tipButton(int tag) { return test::tipButton(game, tag); }
    void pressTipButton(int tag) { test::pressTipButton(game, tag); }
    // Drags 180 units leftwards across the grid at index 5 of the page in view, then gives the
    // turn another half second before callers look up slots on the new page.
    void swipeToNextPage() {
        const Rect box = slot(bag()->currentPage(), 5)->worldBox();
        game.drag({box.center().x + 90, box.center().y}, {box.center().x - 90, box.center().y});
        game.settle();
        game.wait(0.5);
        game.settle();
    }
    // Returns a copy as the sandbox has it now, so it is called again after every action and
    // changes to the result do not reach the server.
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(Bag, APageShowsItsGoodsWithCountsAndTheSwipeTurnsIt) {
    open();
    EXPECT_TRUE(icon(kGift) && icon(kHelm) && icon(kMoss));
    EXPECT_EQ(count(kMoss), "4");
    EXPECT_EQ(count(kFoxCards), "3");
    EXPECT_EQ(count(kWhelpCard), "");
    EXPECT_FALSE(icon(kMoss + 1));
    game.screenshot("bag-items");

    // Taken before the swipe, because the same picture is looked up again afterwards to see how
    // far it moved: 17 units for one page.
    const Vec2 firstMarker = game.findPicture("9901013")->worldBox().center();
    swipeToNextPage();
    EXPECT_EQ(bag()->currentPage(), 1);
    EXPECT_NEAR(game.findPicture("9901013")->worldBox().center().x - firstMarker.x, 17, 0.5);
    // Grids 17 to 24 come open, the rest of the page is locked.
    EXPECT_FALSE(icon(7));
    // Index 8 is grid 25, the first locked one, and what is found under tag 0 is its lock. Index
    // 7, grid 24, is open and empty.
    ASSERT_TRUE(icon(8));
    game.screenshot("bag-locked-grids");
}

// A page that answers after its time-out, when the player has swiped on, is still that page's content.
TEST_F(Bag, ALatePageReplyIsFiledUnderThePageThatAskedForIt) {
    // Index 16 is the first grid of the second page: page 1, index 0.
    open([](Sandbox::Hero& hero) { hero.bag[16] = {.goods = 1000001, .count = 7}; });
    // The second page's answer is held back past the bag's time-out; the third page's request waits behind it.
    game.holdsClock = false;
    game.sandbox->answerNext(120, "");
    swipeToNextPage();
    game.wait(11);
    swipeToNextPage();
    ASSERT_EQ(bag()->currentPage(), 2);
    // The reply is late only once the request has gone out, which the network's thread does in its own time.
    ASSERT_TRUE(game.await([&] { return game.sandbox->requests(120).size() == 2; }));
    // The reply counts pages and grids from 1: "page":2 is page 1 here, and GID 17 is its index 0.
    game.sandbox->push(120,
                       R"({"res":0,"page":2,"baginfo":[{"GID":17,"OPEN":true,"ITEMINFO":{"MID":1000001,"COUNT":7}}]})");
    EXPECT_TRUE(game.await([&] { return game.sandbox->requests(120).size() == 3; }));
    game.wait(1);
    game.holdsClock = true;
    game.settle();
    // Had the reply been filed under the page in view, this grid would show "7".
    EXPECT_EQ(count(0), "") << "the second page's moss on the third";

    const Rect box = slot(2, 5)->worldBox();
    // The opposite drag, left to right, goes back from page 2 to page 1.
    game.drag({box.center().x - 90, box.center().y}, {box.center().x + 90, box.center().y});
    game.settle();
    game.wait(0.5);
    game.settle();
    ASSERT_EQ(bag()->currentPage(), 1);
    EXPECT_EQ(count(0), "7");
    EXPECT_EQ(game.sandbox->requests(120).size(), 3u) << "the late page is not asked for again";
}

TEST_F(Bag, UnlockingUpToAClosedGridChargesForEveryGridBeforeIt) {
    open();
    swipeToNextPage();
    tapGrid(10);  // grid 27
    ASSERT_TRUE(tip());
    // With 24 grids open, reaching grid 27 opens 25, 26 and 27: three grids for 6 yuanbao in all,
    // which leaves 194 of 200.
    EXPECT_TRUE(tipSays(text("BAG_ITEMTIP_TAIL_UNLOCK", 6, 3))) << game.shownTexts();
    game.screenshot("bag-tip-locked");
    pressTipButton(kFirst);
    EXPECT_EQ(hero().openGrids, 27);
    EXPECT_EQ(hero().yuanbao, 200 - 6);
    // The three opened grids are empty and have lost their locks, while index 11, grid 28, keeps
    // its lock.
    EXPECT_FALSE(icon(8) || icon(9) || icon(10));
    EXPECT_TRUE(icon(11));
    // The game's own balance must follow the server's, not just the sandbox's record.
    EXPECT_EQ(player().yuanbao, 194);

    // Past what VIP level 0 allows the tip names the level that would.
    swipeToNextPage();
    tapGrid(8);  // grid 41
    pressTipButton(kFirst);
    EXPECT_TRUE(game.shows(text("BAG_TIP_ERROR_UNLOCK_4") + "1")) << game.shownTexts();
    // The refused request leaves the count of open grids where the first purchase put it.
    EXPECT_EQ(hero().openGrids, 27);
}

TEST_F(Bag, SellingAStackFetchesItsPriceTimesItsCount) {
    open();
    const int coins = hero().coin;
    tapGrid(kMoss);
    EXPECT_TRUE(tipSays(text("BAG_ITEMTIP_TITLE_PRICE") + "10 " + text("BAG_ITEMTIP_NAME_COIN"))) << game.shownTexts();
    game.screenshot("bag-tip-material");
    pressTipButton(kFirst);
    // Four jellies at 10 coins each bring 40.
    EXPECT_EQ(hero().coin, coins + 40);
    EXPECT_FALSE(icon(kMoss));
    EXPECT_TRUE(hero().bag[kMoss].isEmpty());
}

TEST_F(Bag, TheGiftGivesItsCertainGoodsIntoTheGrids) {
    open();
    const int coins = hero().coin;
    tapGrid(kGift);
    EXPECT_TRUE(tipSays(text("BAG_ITEMTIP_TITLE_OPEN_TO_GET")));
    game.screenshot("bag-tip-exchange");
    pressTipButton(kFirst);
    EXPECT_EQ(hero().coin, coins + 1000);
    // The iron ore takes the grid that the gift left.
    EXPECT_EQ(hero().bag[kGift].goods, 1000003);
    EXPECT_TRUE(icon(kGift));
    // The count tells the ore from the gift: an icon alone would also be there if the gift had
    // never been used.
    EXPECT_EQ(count(kGift), "3");
}

TEST_F(Bag, APetCardCallsItsPetOnlyWhenThereAreEnoughCards) {
    open();
    tapGrid(kFoxCards);
    // Three fox cards are held and five are needed, so the press below is refused and the cards
    // stay.
    EXPECT_TRUE(tipSays(text("WAR_PET_TIP_TYPE", 3, 5)));
    game.screenshot("bag-tip-card");
    pressTipButton(kFirst);
    EXPECT_TRUE(game.shows(text("WAR_PET_TOOL_NOT_ENOUGH")));
    EXPECT_EQ(count(kFoxCards), "3");

    tapGrid(kWhelpCard);
    pressTipButton(kFirst);
    // Exactly one pet also proves that the refused fox cards called nothing.
    ASSERT_EQ(hero().pets.size(), 1u);
    EXPECT_EQ(hero().pets[0].id, kWhelp);
    EXPECT_FALSE(icon(kWhelpCard));
}

TEST_F(Bag, ArrangeStacksAlikeGoodsAndClosesTheGaps) {
    // Two more moss at index 10 join the four at index 4 as one stack of 6.
    open([](Sandbox::Hero& hero) { hero.bag[10] = {.goods = 1000001, .count = 2}; });
    EXPECT_EQ(count(10), "2");
    game.tap(game.findTag<Button>(PlayerBagUILayer::enumBagUITag::Arrange));
    EXPECT_EQ(count(0), "6");
    // Five kinds of goods are left and fill indexes 0 to 4, which makes 5 the first empty grid.
    EXPECT_FALSE(icon(10) || icon(5));
    EXPECT_EQ(hero().bag[0].goods, 1000001);
}

TEST_F(Bag, AnEquipmentTipListsItsRocksAndAnEmptyGridOpensNone) {
    open([](Sandbox::Hero& hero) { hero.bag[kHelm].level = 3; });
    tapGrid(kHelm);
    // The city's hints hear of the piece looked at last.
    EXPECT_EQ(CPopWinList::getInstance()->clickedGoodsId, hero().bag[kHelm].goods);
    EXPECT_EQ(CPopWinList::getInstance()->clickedReinforceLevel, 3);
    EXPECT_TRUE(tipSays(text("BAG_ITEMTIP_TITLE_EQUIP_STONE") + text("BAG_ITEMTIP_TITLE_LEFT_BRACKET") + "1 / 4"));
    EXPECT_TRUE(tipSays("Defence +6"));
    EXPECT_TRUE(tipSays(text("BAG_ITEMTIP_TITLE_USELEVEL") + "1 and above")) << tipLines();
    game.screenshot("bag-tip-equipment");
    tapGrid(12);
    // The helm's tip was still open, so this checks both that it goes and that the empty grid
    // brings none of its own.
    EXPECT_FALSE(tip());
}

TEST_F(Bag, AnOpenTipDescribesItsGridAnewInItsPlace) {
    open();
    tapGrid(kMoss);
    ASSERT_TRUE(tipSays(text("BAG_ITEMTIP_TITLE_PRICE") + "10 " + text("BAG_ITEMTIP_NAME_COIN"))) << tipLines();
    // Measured before the update, since the tip's children may be different nodes afterwards.
    const Vec2 shownAt = tip()->children().front()->worldBox().center();
    // A changed copy: the tip shows the new price only once it is handed back through update().
    BagPageItemInfo dearer = tip()->item();
    dearer.material.sellPrice = 25;
    tip()->update(dearer);
    game.settle();
    ASSERT_TRUE(tip());
    EXPECT_TRUE(tipSays(text("BAG_ITEMTIP_TITLE_PRICE") + "25 " + text("BAG_ITEMTIP_NAME_COIN"))) << tipLines();
    // The old price must be gone, not merely followed by the new one.
    EXPECT_FALSE(tipSays(text("BAG_ITEMTIP_TITLE_PRICE") + "10 ")) << tipLines();
    EXPECT_EQ(tip()->children().front()->worldBox().center(), shownAt);
}

TEST_F(Bag, AnyScreenShowsTheFullTipOfAGoodsIdWithoutButtons) {
    game.startInCity();
    const auto shownTip = [&](int goodsId) {
        ItemTips::show(goodsId, {200, 240}, {60, 60});
        return tip();
    };
    struct Case {
        int goodsId;
        std::string line;
        const char* screenshot;
    };
    const Case cases[] = {
        {1000003, text("BAG_ITEMTIP_TITLE_PRICE") + "40", "tip-material"},
        {1100001, text("BAG_ITEMTIP_TITLE_EQUIP_NA") + "20", "tip-equipment"},
        {1, text("BAG_ITEMTIP_NAME_COIN"), "tip-currency"},
        {1200011, text("ROCK_UI_TIP_DETAIL") + "Set it in a weapon.", "tip-rock"},
        {9000001, text("BAG_ITEMTIP_TITLE_OPEN_TO_GET"), "tip-exchange"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(shownTip(c.goodsId)) << c.goodsId;
        EXPECT_TRUE(tipSays(c.line)) << c.goodsId;
        EXPECT_FALSE(tipButton(-1)) << c.goodsId;
        game.screenshot(c.screenshot);
    }
    // The last case's tip was still up, so a null result means that an unknown id also leaves no
    // earlier tip standing.
    EXPECT_FALSE(shownTip(-1));
    EXPECT_FALSE(shownTip(3000000));
}

TEST_F(Bag, TheThirdTabStaysShutUntilItsFunctionOpens) {
    open();
    game.tap(game.findTag<TabButton>(PlayerBagUILayer::enumBagUITag::TabStrip)->buttonAt(2));
    // The refused tap must leave both the tab type and the page of goods as they were.
    EXPECT_EQ(bag()->type(), PlayerBagUILayer::Items);
    EXPECT_TRUE(bag()->slidePage());
}

}  // namespace
}  // namespace oblin::test
