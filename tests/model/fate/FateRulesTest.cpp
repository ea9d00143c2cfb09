/*
 * Checks the rules for spirits: which of two absorbs the other, what opening bag grids costs, how
 * the house and its hunters behave, and how touches and shop pages are worked out. The fixture
 * installs the pack data before each test. Grids, house places and shop pages all count from 0
 * here, unlike the grids of the goods bag.
 */
#include <gtest/gtest.h>

#include "model/fate/FateRules.h"
#include "model/fate/FateShop.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

CFateInfo spirit(int quality, int grade, int experience, std::string name = {}) {
    return {.grade = grade, .experience = experience, .name = std::move(name), .quality = quality};
}

class FateRules : public testing::Test {
protected:
    FateRules() { usePackData(); }
};

TEST_F(FateRules, TheStrongerAbsorbsAndThePreviewCountsTheLosersQualityButNotForTheRise) {
    struct Case {
        CFateInfo source, target;
        bool sourceWins;
        int experience;
        std::optional<int> newGrade;
    };
    // Quality 2 gives 20 of its own, 3 gives 40; grade 2 of quality 3 ends at 120, of quality 4 at 160.
    const Case cases[] = {
        {spirit(3, 1, 0), spirit(2, 9, 5), true, 20 + 5, std::nullopt},
        {spirit(2, 1, 0), spirit(3, 1, 25), false, 20, std::nullopt},
        {spirit(3, 2, 10), spirit(3, 2, 10), false, 40 + 10, std::nullopt},
        {spirit(3, 1, 30), spirit(3, 1, 31), false, 40 + 30, 2},
        {spirit(4, 1, 0), spirit(3, 1, 30), true, 40 + 30, std::nullopt},
        {spirit(4, 1, 40), spirit(3, 1, 110), true, 40 + 110, 2},
    };
    for (const Case& each : cases) {
        const FateMerge merge = makeMergeTip(each.source, each.target);
        // The merge points at the two spirits passed in rather than copying them, so both must
        // outlive it.
        EXPECT_EQ(merge.winner, each.sourceWins ? &each.source : &each.target);
        EXPECT_EQ(merge.loser, each.sourceWins ? &each.target : &each.source);
        EXPECT_EQ(merge.experience, each.experience);
        EXPECT_EQ(merge.newGrade, each.newGrade) << each.source.experience << " " << each.target.experience;
    }
}

TEST_F(FateRules, AnUnlockCoversEveryClosedGridFromTheFirstUpToTheTappedOne) {
    std::map<int, CFateBagItem> bag;
    for (int grid = 0; grid < 16; ++grid) bag[grid] = {.grid = grid, .isOpen = grid < 8};
    const auto range = unlockRange(bag, 10);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->unlockFrom, 8);
    EXPECT_EQ(range->unlockTo, 10);
    EXPECT_EQ(range->count(), 3);
    // Each further grid costs more: 10, 15 and 20 for grids 8, 9 and 10.
    EXPECT_EQ(range->price, 10 + 15 + 20);
    EXPECT_EQ(unlockRange(bag, 8)->count(), 1);
    EXPECT_FALSE(unlockRange(bag, 3)) << "open already";
    // Grid 16 is not in the bag, whose last grid is 15.
    EXPECT_FALSE(unlockRange(bag, 16));
}

TEST_F(FateRules, TheHouseClosesTheGapThatAPickLeaves) {
    std::map<int, CFateInfo> fates;
    for (int place = 0; place < 14; ++place) fates[place] = {.goodsId = 1300000 + place};
    // Every later fate moves down one place, 4 to 3 and so on to 13 to 12, so the places stay
    // without a gap.
    removeHouseFate(fates, 3);
    ASSERT_EQ(fates.size(), 13u);
    EXPECT_EQ(fates.at(2).goodsId, 1300002);
    EXPECT_EQ(fates.at(3).goodsId, 1300004);
    EXPECT_EQ(fates.at(12).goodsId, 1300013);
    removeHouseFate(fates, 40);
    EXPECT_EQ(fates.size(), 13u) << "no such place";
}

TEST_F(FateRules, OneKeyHuntingSendsTheBestReadyHunterWhileTheHouseHasRoomAndTheCoinsLast) {
    const std::map<int, int> costs{{0, 100}, {1, 200}, {2, 400}};
    // Hunter 2 is not ready and hunter 7 has no cost row, which leaves 1 ahead of 0. With 150
    // coins his 200 is too much, and the hunt stops instead of falling back to hunter 0 for 100.
    CFateHouseInfo house{.hunters = {{0, {0, true}}, {1, {1, true}}, {2, {2, false}}, {7, {7, true}}}};
    EXPECT_EQ(oneKeyHunter(house, costs, 500), 1) << "the ready one of the highest id that has a row";
    EXPECT_EQ(oneKeyHunter(house, costs, 150), std::nullopt) << "his cost ends it";
    for (int place = 0; place < 14; ++place) house.fates[place] = {};
    EXPECT_EQ(oneKeyHunter(house, costs, 500), std::nullopt) << "the house is full";
}

TEST_F(FateRules, APointFallsOnTheGridWhosePictureHoldsItAndTheShopPagesByTwelve) {
    struct Case {
        Vec2 point;
        int grid;
    };
    // Columns start at x = 9 and lie 67 apart: 74 is still in grid 0, 76 already in grid 1. Rows
    // of four run downwards while y grows upwards, so grid 4 lies just under grid 0.
    const Case cases[] = {{{10, 230}, 0}, {{74, 288}, 0}, {{76, 230}, 1},  {{9 + 3 * 67 + 65, 29}, 15},
                          {{40, 228}, 4}, {{5, 230}, -1}, {{300, 300}, -1}};
    for (const Case& each : cases)
        EXPECT_EQ(spiritGridAt(each.point), each.grid) << each.point.x << "," << each.point.y;

    // An empty shop still has one page, and turning past either end gives no page.
    EXPECT_EQ(fateShopPages(0), 1);
    EXPECT_EQ(fateShopPages(12), 1);
    EXPECT_EQ(fateShopPages(13), 2);
    EXPECT_EQ(turnedShopPage(0, true, 13), 1);
    EXPECT_EQ(turnedShopPage(1, true, 13), std::nullopt);
    EXPECT_EQ(turnedShopPage(0, false, 13), std::nullopt);
    EXPECT_EQ(fateShopEntries().size(), 14u);
    EXPECT_EQ(fateShopEntries().at(12).goodsId, 1300013) << "the thirteenth, from 0";
}

}  // namespace
}  // namespace oblin::test
