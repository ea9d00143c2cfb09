/*
 * Checks the pure arithmetic of MapLayout, without a running game: sections, spawn points and
 * camera positions all follow from window, map and band. Tests that need other sizes change a copy
 * of kLayout.
 */
#include "world/map/MapLayout.h"

#include <gtest/gtest.h>

namespace oblin::test {
namespace {

constexpr MapLayout kLayout{.window = {800, 480}, .map = {2200, 600}, .band = {0, 0, 2200, 200}};

TEST(MapLayout, ASectionReachesIntoTheNextAndTheLastOneEndsWithTheMap) {
    // Sections start 800 apart and reach 1000 wide, so neighbours share 200. Section 2 would start
    // at 1600 but is held at 2200 - 800 = 1400, as is any later one.
    const struct {
        int section, left, right;
    } cases[] = {{0, 0, 1000}, {1, 800, 1800}, {2, 1400, 2200}, {7, 1400, 2200}};
    for (const auto& [section, left, right] : cases) {
        EXPECT_EQ(kLayout.sectionLeft(section), left) << section;
        EXPECT_EQ(kLayout.sectionRight(section), right) << section;
    }
}

TEST(MapLayout, SpawnPointsLieOnBothSides) {
    // Even slots take the section's left edge and odd ones its right, at 50 per slot in height;
    // slot 6 gets a fixed point outside the section.
    EXPECT_EQ(kLayout.monsterBornPoint(1, 2), Vec2(800, 100));
    EXPECT_EQ(kLayout.monsterBornPoint(1, 3), Vec2(1800, 150));
    EXPECT_EQ(kLayout.monsterBornPoint(1, 5), Vec2(1800, 250)) << "above the band";
    EXPECT_EQ(kLayout.monsterBornPoint(1, 6), Vec2(100, 30));

    MapLayout arena = kLayout;
    arena.band = {0, 0, 800, 225};
    EXPECT_EQ(arena.playerBornPoint(2, BornFormation::InLine), Vec2(150, 112.5));
    EXPECT_EQ(arena.playerBornPoint(3, BornFormation::InLine), Vec2(650, 112.5));
    // Heights are thirds of 225, and slot 6 lands on slot 1's point again.
    const std::pair<int, Vec2> spread[] = {
        {1, {150, 75}}, {2, {150, 150}}, {4, {650, 75}}, {5, {650, 150}}, {6, {150, 75}}};
    for (const auto& [slot, point] : spread)
        EXPECT_EQ(arena.playerBornPoint(slot, BornFormation::Spread), point) << slot;
}

TEST(MapLayout, TheCameraNeverLooksPastTheMap) {
    EXPECT_EQ(kLayout.cameraOn({50, 0}), Vec2(0, 0));
    EXPECT_EQ(kLayout.cameraOn({1000, 180}), Vec2(-600, -40));
    // The limits are window minus map: 800 - 2200 = -1400 and 480 - 600 = -120.
    EXPECT_EQ(kLayout.cameraOn({2190, 900}), Vec2(-1400, -120));

    MapLayout oneScreen = kLayout;
    oneScreen.map = oneScreen.window;
    EXPECT_EQ(oneScreen.cameraOn({790, 220}), Vec2(0, 0));
}

TEST(MapLayout, AFollowingCameraTakesSmallStepsAndStaysWithinTheBand) {
    MapLayout section = kLayout;
    section.band = {800, 0, 1000, 200};

    // The goal is -1000, where the band's right edge at 1800 meets the window's. One call moves at
    // most 5 per axis.
    const auto far = section.cameraToward({1790, 0}, {-800, -20});
    EXPECT_EQ(far.position, Vec2(-805, -15));
    EXPECT_FALSE(far.settled);

    const auto near = section.cameraToward({1790, 0}, {-995, 0});
    EXPECT_EQ(near.position, Vec2(-1000, 0));
    EXPECT_TRUE(near.settled);
    // Only 3 away, so it lands on -800 instead of overshooting.
    EXPECT_EQ(section.cameraToward({800, 0}, {-803, 0}).position, Vec2(-800, 0));
}

}  // namespace
}  // namespace oblin::test
