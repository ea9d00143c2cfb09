// The arithmetic of a sweep: how many turns the stamina buys, how many are left, and what finishing at once costs.
#pragma once

#include <string_view>

#include "model/sweep/HangUp.h"

namespace oblin {

inline constexpr int kStaminaPerSweepTurn = 5;
inline constexpr int kSecondsPerSweepTurn = 180;

struct SweepPlan {
    HangUpMode mode = HangUpMode::Counted;
    int turns = 0;
    bool capped = false;  ///< More turns were typed than the stamina buys.

    /// A text that is no number leaves the turns as they were.
    void setCounted(std::string_view typed, int stamina);
    void setUntilExhausted(int stamina);

    int staminaNeeded(int stamina) const;
    bool isAffordable(int stamina) const {
        return stamina >= kStaminaPerSweepTurn && stamina >= staminaNeeded(stamina);
    }
    HangUp_Start requestFor(int instanceId) const {
        return {instanceId, mode, mode == HangUpMode::Counted ? turns : 0};
    }
};

constexpr int sweepTurnsIn(int seconds) {
    return seconds / kSecondsPerSweepTurn + 1;
}

/// Every minute that has begun is paid for.
int speedUpPrice(int secondsLeft, int pricePerMinute);

}  // namespace oblin
