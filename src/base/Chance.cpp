#include "base/Chance.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "base/Clock.h"

namespace oblin::Chance {
namespace {

// A state of our own, so that no library's use of the C generator can disturb a replay.
using State = std::array<unsigned short, 3>;

State stateFor(std::int64_t seed) {
    constexpr unsigned short kLowWord = 0x330E;
    return {kLowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

State& state() {
    static State current = stateFor(Clock::microseconds());
    return current;
}

}  // namespace

void seed(std::int64_t value) {
    state() = stateFor(value);
}

int next() {
    return static_cast<int>(nrand48(state().data()));
}

int below(int count) {
    return count < 1 ? 0 : next() % count;
}

float unit() {
    return static_cast<float>(next() / static_cast<double>(std::numeric_limits<int>::max()));
}

}  // namespace oblin::Chance
