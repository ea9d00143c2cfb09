// The time of day as the game sees it: the system's, until a test takes it over. Any thread may read it.
#pragma once

#include <cstdint>
#include <ctime>

namespace oblin::Clock {

// Since 1970.
std::int64_t microseconds();
inline std::int64_t milliseconds() {
    return microseconds() / 1000;
}
inline std::time_t seconds() {
    return static_cast<std::time_t>(milliseconds() / 1000);
}

std::tm localTime(std::time_t time = seconds());

// Stops the clock at a moment; from then on only advance() moves it.
void set(std::int64_t millisecondsSince1970);
void advance(double seconds);

}  // namespace oblin::Clock
