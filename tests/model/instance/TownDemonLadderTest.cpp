/*
 * Checks which chapter and stage the ladder opens on, which slots hold a stage, where the digits
 * of the chapter number stand and how record times are split. The tests share storeOf, which
 * builds a store from a count of stages per chapter.
 */
#include "model/instance/TownDemonLadder.h"

#include <gtest/gtest.h>

namespace oblin {
namespace {

using namespace TownDemonLadder;

CTownDemonChapters storeOf(std::map<int, int> stagesByChapter) {
    CTownDemonChapters store;
    for (const auto& [chapter, count] : stagesByChapter) {
        // Creates the chapter even for a count of 0, so that an empty chapter differs from a
        // missing one.
        store.chapters[chapter];
        // Ids count stages from 0 while slots count from 1: slot 2 of chapter 2 holds id 201.
        for (int stage = 0; stage < count; ++stage) store.chapters[chapter].push_back({.id = chapter * 100 + stage});
    }
    return store;
}

TEST(TownDemonLadder, OpensOnTheNewestStageOfTheNewestChapter) {
    struct Case {
        std::map<int, int> stages;
        Place expected;
    };
    // The newest chapter is the number of chapters stored, so chapters 1 and 3 open on 2.
    const Case cases[] = {
        {{{1, 5}, {2, 2}}, {2, 2}},
        {{{1, 5}}, {1, 5}},
        {{{1, 7}}, {1, 5}},          // a sixth stage has no slot
        {{}, {0, 0}},                // no chapters: an empty page
        {{{1, 5}, {3, 2}}, {2, 0}},  // the chapter counted to is missing
        {{{1, 0}}, {1, 0}},
    };
    for (const Case& test : cases) {
        const Place place = opening(storeOf(test.stages));
        EXPECT_EQ(place.chapter, test.expected.chapter);
        EXPECT_EQ(place.slot, test.expected.slot);
    }
}

TEST(TownDemonLadder, AnEmptySlotHoldsNoStage) {
    const CTownDemonChapters store = storeOf({{1, 5}, {2, 2}});
    ASSERT_TRUE(stageAt(store, {2, 2}));
    EXPECT_EQ(stageAt(store, {2, 2})->id, 201);
    EXPECT_FALSE(stageAt(store, {2, 3}));
    EXPECT_FALSE(stageAt(store, {2, 0}));
    EXPECT_FALSE(stageAt(store, {3, 1}));
    EXPECT_EQ(turnedTo(store, 1).slot, 5);
}

TEST(TownDemonLadder, ChapterDigitsStandCentredOnTheTitleBar) {
    // Digits stand 15 apart. A fourth digit goes 15 further left and the last one stays at 458.
    EXPECT_EQ(digitXs(7), (std::vector<float>{444}));
    EXPECT_EQ(digitXs(12), (std::vector<float>{435, 450}));
    EXPECT_EQ(digitXs(100), (std::vector<float>{428, 443, 458}));
    EXPECT_EQ(digitXs(1000), (std::vector<float>{413, 428, 443, 458}));
}

TEST(TownDemonLadder, RecordTimesDropTheirHours) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is left out.
    EXPECT_EQ(recordTime(3725).minutes, 2);
    EXPECT_EQ(recordTime(3725).seconds, 5);
    EXPECT_EQ(recordTime(59).minutes, 0);
    EXPECT_EQ(recordTime(600).minutes, 10);
}

}  // namespace
}  // namespace oblin
