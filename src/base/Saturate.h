// Arithmetic on numbers from outside, which can be anything: reckon in 64 bits, then come back without wrapping.
#pragma once

#include <climits>
#include <cstdint>

namespace oblin {

constexpr int saturated(std::int64_t value) {
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

constexpr int successor(int number) {
    return saturated(std::int64_t{number} + 1);
}

}  // namespace oblin
