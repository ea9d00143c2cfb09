// Stamina: it grows back with time, and can be bought a few times a day.
#pragma once

#include "sandbox/Hero.h"

namespace sandbox {

/// Where growth stops; a purchase may go beyond it.
inline constexpr int kFullStamina = 200;
inline constexpr int kStaminaPerRun = 5;

/// Adds the stamina that has grown until `now`.
void rest(Hero& hero, std::int64_t now);

}  // namespace sandbox
