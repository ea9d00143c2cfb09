/*
 * Measures text by scaling the typeface's advances by the size, while line height and descent are
 * fixed shares of it, whatever the face.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/text/Typefaces.h"

namespace oblin::engine {
namespace {

// Arial's proportions, which the layouts assume, as shares of the size.
constexpr float kLineHeight = 1.15f;
constexpr float kDescent = 0.225f;

constexpr float kLargestSize = 256;

}  // namespace

Font Font::named(std::string_view name, float size) {
    // Sizes are held between 1 and 256; the comparison also turns a NaN into 1.
    return {contains(toLower(name), "bold"), size >= 1 ? std::min(size, kLargestSize) : 1};
}

float Font::advance(char32_t code) const {
    return Typefaces::instance().advance(code, bold) * size;
}

float Font::measure(std::string_view text) const {
    float width = 0;
    for (const char32_t code : utf8::decode(text)) width += advance(code);
    return width;
}

float Font::lineHeight() const {
    // Rounded to whole points: size 12 gives 13.8, so 14, and a descent of 2.7, so 3.
    return std::round(size * kLineHeight);
}

float Font::descent() const {
    return std::round(size * kDescent);
}

}  // namespace oblin::engine
