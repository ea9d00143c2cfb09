// A text laid out in a font: its size, and where each character stands.
#pragma once

#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace oblin::engine {

struct PlacedCharacter {
    char32_t code = 0;
    std::size_t index = 0;  // among the text's characters
    Vec2 pen;               // on the baseline, from the block's bottom left
    float advance = 0;
};

// A side of 0 follows the text. The text wraps at the width; lines whose baseline is below the box are left out.
struct TextBox {
    Size size;
    HAlign horizontal = HAlign::Center;
    VAlign vertical = VAlign::Top;

    bool operator==(const TextBox&) const = default;
};

struct TextBlock {
    Size size;
    int lineCount = 0;
    std::vector<PlacedCharacter> characters;

    static TextBlock layOut(std::string_view text, const Font& font, const TextBox& box);
};

}  // namespace oblin::engine
