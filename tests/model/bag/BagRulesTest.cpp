/*
 * Checks the rules of the bag: how a server page is filed, which closed grids an unlock covers,
 * which VIP level reaches a grid, and which tip a goods id gets. Two numberings meet here. The
 * wire counts grids from 1 through the whole bag, while a filed page counts its own places from 0,
 * and BagPlace converts between them. The unlock tests build their bags through filePage, so they
 * depend on the filing that the first test checks.
 */
#include "model/bag/BagRules.h"

#include <gtest/gtest.h>

#include "support/net/Pack.h"

namespace oblin::test {
namespace {

// The defaults describe an empty grid: goods id -1 and a count of 0.
BagPageItemInfo wire(int grid, bool open, int goodsId = -1, int count = 0) {
    return {.gridIndex = grid, .isOpen = open, .goodsId = goodsId, .count = count};
}

// The first `open` grids of the bag are open; only `loaded` pages are there.
BagInfo bagWith(int open, std::initializer_list<int> loaded) {
    BagInfo bag;
    for (const int page : loaded) {
        BagPageInfo reply;
        for (int index = 0; index < kGridsPerBagPage; ++index) {
            // Pages and indexes start at 0 but grids at 1: page 2 with index 0 is grid 33, and
            // with index 15 it is grid 48.
            const int grid = BagPlace{page, index}.grid();
            reply.items[grid] = wire(grid, grid <= open);
        }
        bag.pages[page] = filePage(reply, page);
    }
    return bag;
}

TEST(BagRules, APageIsFiledUnderTheRequestedPageWithEveryIndexOnce) {
    BagPageInfo reply;
    // The count repeats the grid number, so that after filing it shows which wire entry landed at
    // which index. Page index 2 holds grids 33 to 48, which leaves out 0, 17 and 81.
    for (const int grid : {33, 34, 40, 0, 81, 17, 48}) reply.items[grid] = wire(grid, true, 1000001, grid);
    const BagPageInfo page = filePage(reply, 2);
    ASSERT_EQ(page.items.size(), 16u);
    // Grids 33, 34, 40 and 48; the rest of the page is padding, and the others belong to no grid of this page.
    for (const auto& [index, item] : page.items) {
        const bool named = index == 0 || index == 1 || index == 7 || index == 15;
        EXPECT_EQ(item.page, named ? 2 : -1) << index;
        EXPECT_EQ(item.gridIndex, named ? index : -1) << index;
        const int expected = named ? BagPlace{2, index}.grid() : 0;
        EXPECT_EQ(item.count, expected) << index;
    }
}

TEST(BagRules, AnUnlockCountsFromTheFirstClosedGridOfTheLoadedPages) {
    struct Case {
        int open;
        std::initializer_list<int> loaded;
        int clicked;
        UnlockRange range;
    };
    // The count includes both ends: with 40 open and a click on 43, the range starts at 41 and
    // covers 43 - 41 + 1 = 3 grids.
    const Case cases[] = {
        {40, {0, 1, 2}, 43, {41, 3}},
        // After Arrange on page index 2, with that page alone loaded.
        {40, {2}, 43, {41, 3}},
        // Closed grids of the first page are found too.
        {10, {0}, 14, {11, 4}},
        {10, {0, 1}, 20, {11, 10}},
        {16, {1}, 17, {17, 1}},
    };
    for (const Case& c : cases) {
        const UnlockRange range = unlockRange(bagWith(c.open, c.loaded), c.clicked);
        EXPECT_EQ(range.first, c.range.first) << c.clicked;
        EXPECT_EQ(range.count, c.range.count) << c.clicked;
    }
}

TEST(BagRules, AnUnlockOpensBackToTheNearestOpenGrid) {
    using Grids = std::vector<int>;
    // The clicked grid comes first and the rest follow downwards, so the order of the list is
    // checked as well.
    EXPECT_EQ(unlockedGrids(bagWith(40, {0, 1, 2}), 43), (Grids{43, 42, 41}));
    EXPECT_EQ(unlockedGrids(bagWith(40, {2}), 43), (Grids{43, 42, 41}));
    EXPECT_EQ(unlockedGrids(bagWith(10, {0}), 12), (Grids{12, 11}));
    // Across a page boundary, and over a page that is not loaded.
    EXPECT_EQ(unlockedGrids(bagWith(14, {0, 1}), 18), (Grids{18, 17, 16, 15}));
    // Grids 31 and 32 are closed too, but they lie on page index 1, which is not loaded, so only
    // 34 and 33 are listed.
    EXPECT_EQ(unlockedGrids(bagWith(30, {0, 2}), 34), (Grids{34, 33}));
}

TEST(BagRules, TheVipHintNamesTheFirstLevelWhoseLimitReachesTheGrid) {
    // VIP level to the last grid it may open. The limit itself is included: grid 40 needs level 0,
    // grid 41 already level 3. A grid beyond every limit has no level.
    const std::map<int, int> limits{{0, 40}, {3, 56}, {5, 80}};
    EXPECT_EQ(vipLevelFor(limits, 51), 3);
    EXPECT_EQ(vipLevelFor(limits, 40), 0);
    EXPECT_EQ(vipLevelFor(limits, 41), 3);
    EXPECT_EQ(vipLevelFor({{0, 40}}, 41), std::nullopt);
}

TEST(BagRules, TheTipFollowsTheGoodsIdTheGridAndTheCaller) {
    using enum TipKind;
    struct Case {
        int goodsId;
        TipKind openInBag, closedInBag, shown, bare;
    };
    // The rows sit on both sides of the borders between id ranges. In the bag, a goods id without
    // a tip of its own there gives None on an open grid and Locked on a closed one, while
    // materials, equipment, cards and exchange goods keep their tip even when closed. Rocks and
    // currency get theirs only outside the bag.
    const Case cases[] = {
        {-1, None, Locked, None, None},
        {0, None, Locked, Currency, Currency},
        {999999, None, Locked, Currency, Currency},
        {1000000, Material, Material, Material, Material},
        {1099999, Material, Material, Material, Material},
        {1100000, Equipment, Equipment, Equipment, Equipment},
        {1200000, None, Locked, Rock, Rock},
        {1300000, None, Locked, None, None},
        {2000000, Card, Card, Card, Card},
        {2999999, Card, Card, Card, Card},
        {3000000, None, Locked, None, None},
        {9000000, Exchange, Exchange, Exchange, Exchange},
        {9999999, Exchange, Exchange, Exchange, Exchange},
        {19999999, None, Locked, Exchange, Exchange},
        {20000000, None, Locked, None, None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tipKindOf(c.goodsId, true, TipCaller::BagGrid), c.openInBag) << c.goodsId;
        EXPECT_EQ(tipKindOf(c.goodsId, false, TipCaller::BagGrid), c.closedInBag) << c.goodsId;
        EXPECT_EQ(tipKindOf(c.goodsId, true, TipCaller::ShownGrid), c.shown) << c.goodsId;
        EXPECT_EQ(tipKindOf(c.goodsId, false, TipCaller::BareId), c.bare) << c.goodsId;
    }
}

TEST(BagRules, AGridIsDescribedAfreshFromItsGoodsId) {
    usePackData();
    BagPageItemInfo card{.goodsId = 2200001};
    card.equip.instanceId = 77;
    describeContent(card);
    EXPECT_EQ(card.material.name, "Fox Card");
    EXPECT_EQ(card.material.petCount, 5);

    BagPageItemInfo piece{.goodsId = 1100011};
    // A rock and an instance id are planted as leftovers of earlier content; describing the grid
    // must clear both, besides filling in name and life from the pack data.
    piece.equip.rocks[1200021] = {};
    piece.equip.instanceId = 77;
    describeContent(piece);
    EXPECT_EQ(piece.equip.name, "Guard Helm");
    EXPECT_EQ(piece.equip.life.current, 40);
    EXPECT_TRUE(piece.equip.rocks.empty());
    EXPECT_EQ(piece.equip.instanceId, -1);
}

}  // namespace
}  // namespace oblin::test
