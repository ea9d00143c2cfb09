// Labels from a style that reads as words: label(name, bold(17, kYellow).outlined()).
#pragma once

#include <string_view>

#include "engine/text/Label.h"

namespace oblin {

using engine::HAlign;
using engine::VAlign;

struct TextStyle {
    static constexpr Color kDarkRim{25, 0, 0};

    std::string_view font;
    float size = 0;
    Color color = kWhite;
    Color rimColor = kDarkRim;
    float rimWidth = 0;
    Size box{};
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Top;

    constexpr TextStyle colored(Color other) const {
        TextStyle style = *this;
        style.color = other;
        return style;
    }
    constexpr TextStyle outlined(Color rim = kDarkRim, float width = 2) const {
        TextStyle style = *this;
        style.rimColor = rim;
        style.rimWidth = width;
        return style;
    }
    // Wraps inside the box; lines below it are cut.
    constexpr TextStyle boxed(Size extent, HAlign across = HAlign::Left, VAlign down = VAlign::Top) const {
        TextStyle style = *this;
        style.box = extent;
        style.horizontal = across;
        style.vertical = down;
        return style;
    }
    // Wraps at the width and grows as high as it needs.
    constexpr TextStyle wrapped(float width, HAlign across = HAlign::Left) const { return boxed({width, 0}, across); }
};

constexpr TextStyle regular(float size, Color color = kWhite) {
    return {"Arial", size, color};
}
constexpr TextStyle bold(float size, Color color = kWhite) {
    return {"Arial-BoldMT", size, color};
}
constexpr TextStyle rounded(float size, Color color = kWhite) {
    return {"Arial Rounded MT Bold", size, color};
}

engine::Ref<engine::Label> label(std::string_view words, const TextStyle& style);
// One character a line, for words that read downwards; blanks are left out.
std::string stackedLetters(std::string_view words);
engine::Ref<engine::Label> label(int number, const TextStyle& style);

// Breaks a label that is wider than that into as many lines as it needs.
void wrapIfWider(engine::Label& label, float width);

// Another player's words in a place one line high: control characters as blanks, cut at a character boundary
// where the style's font reaches the place's width.
std::string fitToPlace(std::string_view typed, const TextStyle& style, float width);
engine::Ref<engine::Label> playerLabel(std::string_view typed, const TextStyle& style, float width);
// The same into a label that shrinks to the width, down to a scale that stays readable; beyond that it is cut.
void setShrunkPlayerText(engine::Label& label, std::string_view typed, const TextStyle& style, float width);
// The same into a place that may hold more than one line: on one line where they fit, else wrapped over as many
// lines as the place holds and shrunk as far as that readable scale; beyond that shrunk and cut on one line.
void setFittedPlayerText(engine::Label& label, std::string_view typed, const TextStyle& style, Size place);

}  // namespace oblin
