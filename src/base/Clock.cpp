/*
 * Keeps a single atomic number that is either the mark for "follow the system" or the held time
 * itself, so readers on other threads need no lock.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace oblin::Clock {
namespace {

constexpr std::int64_t kFollowsSystem = -1;
std::atomic<std::int64_t> heldMicroseconds{kFollowsSystem};

}  // namespace

std::int64_t microseconds() {
    if (const std::int64_t held = heldMicroseconds; held != kFollowsSystem) return held;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::tm localTime(std::time_t time) {
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields;
}

void set(std::int64_t millisecondsSince1970) {
    heldMicroseconds = millisecondsSince1970 * 1000;
}

void advance(double seconds) {
    // Also stops a running clock, because the sum is stored as the held time. advance(1.5) adds
    // 1,500,000 microseconds.
    heldMicroseconds = microseconds() + std::llround(seconds * 1e6);
}

}  // namespace oblin::Clock
