/*
 * Checks the arithmetic of a sweep: how typed turns and stamina become a plan, what the plan asks
 * for, and what speeding it up costs. The plan tests set one of the two modes, then read back the
 * turns, the stamina needed and the request.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/sweep/SweepRules.h"

namespace oblin::test {
namespace {

TEST(SweepPlan, TypedTurnsAreCappedByTheStaminaAndANonNumberChangesNothing) {
    const struct {
        std::string_view typed;
        int stamina, turns;
        bool capped;
    } cases[] = {
        {"4", 120, 4, false},  {"4", 12, 2, true},    {"4", 4, 0, true},     {"", 120, 0, false},
        {"3a", 120, 7, false}, {"-3", 120, 7, false}, {"999", 50, 10, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.typed);
        // Starting with 7 turns in the other mode shows that rejected text such as "3a" keeps the
        // turns yet still switches the mode to Counted.
        SweepPlan plan{HangUpMode::UntilExhausted, 7};
        plan.setCounted(expected.typed, expected.stamina);
        EXPECT_EQ(plan.mode, HangUpMode::Counted);
        EXPECT_EQ(plan.turns, expected.turns);
        EXPECT_EQ(plan.capped, expected.capped);
    }
}

TEST(SweepPlan, StaminaDecidesWhetherItStartsAndWhatIsAsked) {
    SweepPlan plan;
    plan.setCounted("2", 12);
    EXPECT_TRUE(plan.isAffordable(12));
    EXPECT_EQ(plan.staminaNeeded(12), 10);
    EXPECT_EQ(plan.requestFor(101).turns, 2);

    plan.setUntilExhausted(17);
    EXPECT_EQ(plan.turns, 3);
    // All 17 are needed here, though three turns at 5 each use only 15; the request then carries 0
    // turns and leaves the mode to tell.
    EXPECT_EQ(plan.staminaNeeded(17), 17);
    EXPECT_TRUE(plan.isAffordable(17));
    EXPECT_EQ(plan.requestFor(101).turns, 0);
    EXPECT_EQ(plan.requestFor(101).mode, HangUpMode::UntilExhausted);

    plan.setUntilExhausted(4);
    EXPECT_FALSE(plan.isAffordable(4));
}

TEST(SweepPlan, EveryMinuteBegunIsPaidAndTurnsCountFromTheSecondsLeft) {
    // 121 seconds begin a third minute, so at 2 a minute they cost 6; the largest inputs stop at
    // INT_MAX instead of overflowing.
    const struct {
        int seconds, price, paid;
    } prices[] = {{121, 2, 6}, {120, 2, 4}, {0, 2, 0}, {1, 5, 5}, {INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& expected : prices) {
        EXPECT_EQ(speedUpPrice(expected.seconds, expected.price), expected.paid) << expected.seconds;
    }
    EXPECT_EQ(sweepTurnsIn(181), 2);
    EXPECT_EQ(sweepTurnsIn(180), 2);
    EXPECT_EQ(sweepTurnsIn(179), 1);
}

}  // namespace
}  // namespace oblin::test
