/*
 * Checks the tower's numbering, names, supplies, purchase prices and award timing, mostly through
 * tables of inputs and expected results. Only the test of palace names loads the pack data, before
 * it looks up any text.
 */
#include "model/tower/TowerRules.h"

#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "support/net/Pack.h"

namespace oblin {
namespace {

using namespace TowerRules;

TEST(TowerRules, LevelsAreNumberedThroughTheTowerAndFloorsWithinAPalace) {
    struct Case {
        int level;
        int palace;
        int floor;
    };
    // A palace has 36 floors, so level 40 is floor 40 - 36 = 4 of palace 2, whose first level is
    // 40 - 4 + 1 = 37. The pairs 36 and 37, and 72 and 73, sit on either side of a boundary.
    const Case cases[] = {{1, 1, 1}, {36, 1, 36}, {37, 2, 1}, {40, 2, 4}, {72, 2, 36}, {73, 3, 1}, {108, 3, 36}};
    for (const Case& test : cases) {
        EXPECT_EQ(floorOf(test.level, test.palace), test.floor) << test.level;
        EXPECT_EQ(firstLevelOf(test.palace), test.level - test.floor + 1) << test.level;
    }
}

TEST(TowerRules, OnlyTheThreePalacesHaveNamesAndCrates) {
    test::usePackData();
    EXPECT_EQ(getPalaceNameByID(1), text("CLIMBING_TOWER_FIRST_PALACE"));
    EXPECT_EQ(getPalaceNameByID(3), text("CLIMBING_TOWER_THIRD_PALACE"));
    // Without this, the comparisons above would also pass if the names and the looked-up texts
    // were both empty.
    EXPECT_FALSE(getPalaceNameByID(1).empty());
    for (const int none : {0, 4, -1}) {
        EXPECT_EQ(getPalaceNameByID(none), "") << none;
        EXPECT_EQ(timeSupplyOf(none), 0) << none;
    }
    EXPECT_EQ(timeSupplyOf(1), 7007);
    EXPECT_EQ(timeSupplyOf(3), 7009);
}

TEST(TowerRules, TheFirstPurchaseOfTheDayHasTheFirstPrice) {
    struct Case {
        int bought;
        int left;
        std::string key;
    };
    const Case cases[] = {{0, 4, "CLIMBING_TOWER_BUY_TIMES_PRICE1"},
                          {1, 3, "CLIMBING_TOWER_BUY_TIMES_PRICE2"},
                          {3, 1, "CLIMBING_TOWER_BUY_TIMES_PRICE4"}};
    for (const Case& test : cases) {
        EXPECT_EQ(purchasesLeft(test.bought), test.left);
        // The key is made from the purchases left, not from those made: with 4 left it ends in 1,
        // with 1 left it ends in 4.
        EXPECT_EQ(priceKey(test.left), test.key);
    }
    EXPECT_EQ(purchasesLeft(4), 0);
    EXPECT_EQ(helpLineKey(9), "CLIMBING_TOWER_HELP_LINE9");
}

TEST(TowerRules, AwardsLandOneAfterAnotherAndThenTheStamp) {
    struct Case {
        int awards;
        bool awardMode;
        std::vector<float> landings;
        float stamp;
    };
    // Awards land 0.5 s apart from 1.8 s on, and the stamp follows the last: two awards land at
    // 1.8 and 2.3, the stamp at 2.8. With award mode off, three awards give no landings and the
    // stamp comes at 1.8.
    const Case cases[] = {
        {0, true, {}, 1.8f},
        {2, true, {1.8f, 2.3f}, 2.8f},
        // Only three have a slot frame, whose 0.2 s the fourth award does without.
        {4, true, {1.8f, 2.3f, 2.8f, 3.3f}, 3.6f},
        {3, false, {}, 1.8f},
    };
    for (const Case& test : cases) {
        const AwardTimes times = awardTimes(test.awards, test.awardMode);
        // This has to stop the test on a mismatch, because the loop below indexes the times by the
        // expected count.
        ASSERT_EQ(times.awards.size(), test.landings.size()) << test.awards;
        for (std::size_t award = 0; award < test.landings.size(); ++award)
            EXPECT_FLOAT_EQ(times.awards[award], test.landings[award]) << award;
        EXPECT_FLOAT_EQ(times.stamp, test.stamp) << test.awards;
    }
}

}  // namespace
}  // namespace oblin
