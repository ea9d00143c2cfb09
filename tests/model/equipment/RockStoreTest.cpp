/*
 * Checks the store of rocks, a map from key to a kind of rock and its count, where type and grade
 * together make the kind. Tests write a store as a short list of Held entries, let storeOf build
 * it, call one operation and read everything back with contents. The operations differ in where a
 * new kind goes: a single added rock takes the lowest free key, a merged one the key after the
 * last.
 */
#include "model/equipment/RockStore.h"

#include <gtest/gtest.h>

namespace oblin::test {
namespace {

// The picture id is made from type and grade, so type 2 of grade 2 has picture "22" and a test can
// tell from it which rock came back.
CRockInfo rock(int type, int grade, int count = 1) {
    return {.type = type, .grade = grade, .count = count, .pictureId = std::to_string(type * 10 + grade)};
}

// Entries by key: {key, type, grade, count}.
struct Held {
    int key, type, grade, count;
    bool operator==(const Held&) const = default;
};

CRockInfos storeOf(std::initializer_list<Held> held) {
    CRockInfos store;
    for (const Held& entry : held)
        store.rocks[entry.key] = {.index = entry.key, .rock = rock(entry.type, entry.grade, entry.count)};
    return store;
}

std::vector<Held> contents(const CRockInfos& store) {
    std::vector<Held> held;
    // Each key is stored twice, in the map and in the entry, and the two must agree. The map's
    // order makes the list come out sorted by key.
    for (const auto& [key, entry] : store.rocks) {
        EXPECT_EQ(entry.index, key);
        held.push_back({key, entry.rock.type, entry.rock.grade, entry.rock.count});
    }
    return held;
}

TEST(RockStore, KeysArePagesOfSixteen) {
    EXPECT_EQ(rockPlaceOf(0), (RockPlace{0, 0}));
    EXPECT_EQ(rockPlaceOf(15), (RockPlace{0, 15}));
    EXPECT_EQ(rockPlaceOf(16), (RockPlace{1, 0}));
    EXPECT_EQ(rockPlaceOf(79), (RockPlace{4, 15}));
    // Page 1, place 4 is key 1 * 16 + 4 = 20.
    EXPECT_EQ(rockKeyAt(1, 4), 20);
}

TEST(RockStore, TakingOneLeavesAGapThatTheNextNewKindFills) {
    CRockInfos store = storeOf({{0, 1, 1, 2}, {1, 2, 1, 1}, {2, 3, 1, 4}});
    const auto taken = cutOneRockAfterFillIn(store, 2, 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->count, 1);
    EXPECT_EQ(contents(store), (std::vector<Held>{{0, 1, 1, 2}, {2, 3, 1, 4}}));
    EXPECT_FALSE(cutOneRockAfterFillIn(store, 2, 1)) << "none left of that kind";
    EXPECT_EQ(lowestFreeRockKey(store), 1);

    // Not filed under the number of entries (2), which is in use.
    EXPECT_EQ(addOneRockAfterFillIn(store, rock(5, 1)), 1);
    EXPECT_EQ(addOneRockAfterFillIn(store, rock(1, 1)), 0) << "a held kind counts one more";
    EXPECT_EQ(contents(store), (std::vector<Held>{{0, 1, 1, 3}, {1, 5, 1, 1}, {2, 3, 1, 4}}));
}

TEST(RockStore, AMergeTakesThreeAndFilesTheBetterRockAfterTheLastKey) {
    struct Case {
        std::initializer_list<Held> before;
        int type, grade;
        std::vector<Held> after;
    };
    // In the first case key 0 becomes free, yet the new rock goes to 5, one past the remaining key
    // 4.
    const Case cases[] = {
        // The last three of a kind: the entry goes, the new kind comes after the last remaining key.
        {{{0, 2, 1, 3}, {4, 1, 1, 1}}, 2, 1, {{4, 1, 1, 1}, {5, 2, 2, 1}}},
        // The better rock is held already.
        {{{0, 2, 1, 5}, {1, 2, 2, 1}}, 2, 1, {{0, 2, 1, 2}, {1, 2, 2, 2}}},
        // The only entry: the store starts again at 0.
        {{{3, 2, 1, 3}}, 2, 1, {{0, 2, 2, 1}}},
    };
    for (const Case& merge : cases) {
        CRockInfos store = storeOf(merge.before);
        // The better rock is passed with a count of 7, but the expected stores gain just one of
        // it: the merge must not take over the count it is handed.
        const auto picture =
            refreshRockAfterMerge(store, merge.type, merge.grade, rock(merge.type, merge.grade + 1, 7));
        ASSERT_TRUE(picture);
        EXPECT_EQ(*picture, std::to_string(merge.type * 10 + merge.grade + 1));
        EXPECT_EQ(contents(store), merge.after);
    }
}

TEST(RockStore, AMergeOfTooFewOrOfNoneChangesNothing) {
    // Two rocks are one short of a merge, and type 4 is not held at all; neither call may take
    // anything.
    CRockInfos store = storeOf({{0, 2, 1, 2}});
    EXPECT_FALSE(refreshRockAfterMerge(store, 2, 1, rock(2, 2)));
    EXPECT_FALSE(refreshRockAfterMerge(store, 4, 1, rock(4, 2)));
    EXPECT_EQ(contents(store), (std::vector<Held>{{0, 2, 1, 2}}));
}

}  // namespace
}  // namespace oblin::test
