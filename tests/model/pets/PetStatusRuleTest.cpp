/*
 * Checks which status each pet button asks for, and what follows once a pet takes that status. In
 * these tables 2 is resting, 3 following, 4 in battle and 5 both at once. A change covers the
 * whole collection, because a role has one holder, and it also says what the city and the war pet
 * list must be told.
 */
#include "model/pets/PetStatusRule.h"

#include <gtest/gtest.h>

namespace oblin::test {
namespace {

// Pets by unique id; the config id is the unique id plus 100.
std::map<int, CWarPetStruct> pets(std::map<int, int> statuses) {
    std::map<int, CWarPetStruct> made;
    for (const auto& [uid, status] : statuses) made[uid] = {.configId = uid + 100, .uniqueId = uid, .status = status};
    return made;
}

TEST(PetStatusRule, EachButtonAsksForTheStatusThatKeepsTheOtherRole) {
    struct Case {
        PetAction action;
        int from, to;
    };
    // A button touches one role and keeps the other: leaving battle turns 5 into 3, not into 2.
    const Case cases[] = {
        {PetAction::StopFollowing, 3, 2}, {PetAction::StopFollowing, 5, 4}, {PetAction::Follow, 2, 3},
        {PetAction::Follow, 4, 5},        {PetAction::GoToBattle, 2, 4},    {PetAction::GoToBattle, 3, 5},
        {PetAction::LeaveBattle, 4, 2},   {PetAction::LeaveBattle, 5, 3},   {PetAction::Release, 5, kPetReleased}};
    for (const Case& each : cases)
        EXPECT_EQ(requestedPetStatus(each.action, each.from), each.to) << static_cast<int>(each.action) << each.from;
}

TEST(PetStatusRule, APetThatTakesARoleTakesItFromTheOthersAndTellsTheCityAndTheList) {
    struct Case {
        const char* what;
        std::map<int, int> before;
        int uid, requested;
        std::map<int, int> after;
        // An empty optional means there is nothing to tell, and 0 means nobody holds the role now.
        // The walking and fighting values are config ids, the battle value is a unique id, so pet
        // 1 appears as 101, 1 and 101.
        std::optional<int> walking, battle, fighting;
    };
    // In the first case pet 1 starts to follow, so pet 2 drops from 5 to 4: it loses that role but
    // keeps fighting. A role the pet already had is not announced again, which is why the second
    // case leaves walking empty. A released pet disappears from the statuses.
    const Case cases[] = {
        {"follow beside a pet in both roles", {{1, 2}, {2, 5}}, 1, 3, {{1, 3}, {2, 4}}, 101, {}, {}},
        {"the follower goes to battle too", {{1, 3}, {2, 4}}, 1, 5, {{1, 5}, {2, 2}}, {}, 1, 101},
        {"both roles at once leave every other pet resting",
         {{1, 4}, {2, 3}, {3, 2}},
         1,
         5,
         {{1, 5}, {2, 2}, {3, 2}},
         101,
         {},
         {}},
        {"to battle from rest", {{1, 2}, {2, 5}}, 1, 4, {{1, 4}, {2, 3}}, {}, 1, 101},
        {"leave battle", {{1, 4}}, 1, 2, {{1, 2}}, {}, 0, 0},
        {"stop following", {{1, 3}}, 1, 2, {{1, 2}}, 0, {}, {}},
        {"stop following and keep fighting", {{1, 5}}, 1, 4, {{1, 4}}, 0, {}, {}},
        // A resting pet that goes leaves the walking one in place; one in battle is no longer summoned.
        {"release a resting pet", {{1, 2}, {2, 3}}, 1, kPetReleased, {{2, 3}}, {}, {}, {}},
        {"release the fighter", {{1, 4}, {2, 3}}, 1, kPetReleased, {{2, 3}}, {}, 0, 0},
        {"release the one in both roles", {{1, 5}}, 1, kPetReleased, {}, 0, 0, 0},
        {"an unknown pet changes nothing", {{1, 3}}, 9, 2, {{1, 3}}, {}, {}, {}},
    };
    for (const Case& each : cases) {
        const PetStatusChange change = changePetStatus(pets(each.before), each.uid, each.requested);
        EXPECT_EQ(change.statuses, each.after) << each.what;
        EXPECT_EQ(change.walkingPet, each.walking) << each.what;
        EXPECT_EQ(change.battlePet, each.battle) << each.what;
        EXPECT_EQ(change.fightingWarPet, each.fighting) << each.what;
    }
}

}  // namespace
}  // namespace oblin::test
