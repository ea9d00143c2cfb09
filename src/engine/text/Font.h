// A face and a size, and what they measure. Measures are in points and do not depend on the window.
#pragma once

#include <string_view>

namespace oblin::engine {

inline constexpr std::string_view kDefaultFontName = "Arial";

struct Font {
    bool bold = false;
    float size = 12;

    // A name with "bold" in it, in any case, gives the bold face, and every other name the regular one.
    static Font named(std::string_view name, float size);

    bool operator==(const Font&) const = default;

    float advance(char32_t code) const;
    // The width of a text on one line.
    float measure(std::string_view text) const;
    float lineHeight() const;
    // From the bottom of a line up to its baseline.
    float descent() const;
};

}  // namespace oblin::engine
