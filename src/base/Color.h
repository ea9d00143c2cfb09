// An 8-bit RGBA colour, and the few that have names.
#pragma once

#include <cstdint>

namespace oblin {

// Holds four channels that start at 255, so a colour given by three values is opaque. Equality
// counts alpha too: kBlack and kClear differ just there, 255 against 0. withAlpha() returns a
// changed copy and leaves its own colour as it was.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace oblin
