/*
 * Computes the turns that stamina buys and the price of finishing a sweep at once.
 */
#include "model/sweep/SweepRules.h"

#include <algorithm>
#include <climits>

#include "base/Text.h"

namespace oblin {
namespace {

int affordableTurns(int stamina) {
    // Negative stamina counts as 0 and a remainder is lost: 14 buys 2 turns.
    return std::max(stamina, 0) / kStaminaPerSweepTurn;
}

}  // namespace

void SweepPlan::setCounted(std::string_view typed, int stamina) {
    mode = HangUpMode::Counted;
    capped = false;
    // By now the mode is already Counted and the cap cleared; only the turns survive a bad text.
    if (typed.find_first_not_of("0123456789") != std::string_view::npos) return;
    const int wanted = toInt(typed);
    turns = std::min(wanted, affordableTurns(stamina));
    capped = turns < wanted;
}

void SweepPlan::setUntilExhausted(int stamina) {
    *this = {HangUpMode::UntilExhausted, affordableTurns(stamina)};
}

int SweepPlan::staminaNeeded(int stamina) const {
    return mode == HangUpMode::Counted ? turns * kStaminaPerSweepTurn : stamina;
}

int speedUpPrice(int secondsLeft, int pricePerMinute) {
    // Adding 59 rounds up, so 61 seconds cost 2 minutes; 64 bits keep the sum and product from
    // overflowing before the clamp.
    const std::int64_t minutes = (std::int64_t{secondsLeft} + 59) / 60;
    return static_cast<int>(std::clamp<std::int64_t>(minutes * pricePerMinute, 0, INT_MAX));
}

}  // namespace oblin
