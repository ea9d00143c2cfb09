// The game's one source of chance: a 48-bit linear congruential generator that a test can seed. Main thread only.
#pragma once

#include <cstdint>

namespace oblin::Chance {

// Until this is called the generator is seeded from the clock.
void seed(std::int64_t value);

// 0 to 2^31 - 1.
int next();
// 0 to count - 1; 0 when count is below 1.
int below(int count);
// 0 to 1, both included.
float unit();

}  // namespace oblin::Chance
