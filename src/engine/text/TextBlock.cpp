/*
 * Turns a text into placed characters: it decodes and measures them, breaks them into lines, drops
 * lines that do not fit, settles the size and then walks the lines from top to bottom. Codes,
 * advances and line ranges share one index, the character's place in the decoded text.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"

namespace oblin::engine {

TextBlock TextBlock::layOut(std::string_view text, const Font& font, const TextBox& box) {
    const std::u32string codes = utf8::decode(text);
    std::vector<float> advances(codes.size());
    std::ranges::transform(codes, advances.begin(), [&](char32_t code) { return font.advance(code); });
    std::vector<TextLine> lines = breakLines(codes, advances, box.size.width);

    const float lineHeight = font.lineHeight();
    const auto linesHeight = [&] { return static_cast<float>(lines.size()) * lineHeight; };
    // The first line always shows: a box a little too low for its font is common, and an empty one helps nobody.
    while (box.size.height > 0 && lines.size() > 1 && linesHeight() - font.descent() > box.size.height) {
        lines.pop_back();
    }

    TextBlock block{.size = {box.size.width > 0 ? box.size.width : std::ceil(widestOf(lines)),
                             box.size.height > 0 ? box.size.height : linesHeight()},
                    .lineCount = static_cast<int>(lines.size())};

    // Heights grow upwards. Two lines of 20 centred in 100 leave 60 spare, so `top` starts at 70
    // and the lines' bottoms are at 50 and 30.
    float top = block.size.height - std::round((block.size.height - linesHeight()) * leadingShare(box.vertical));
    for (const TextLine& line : lines) {
        top -= lineHeight;
        Vec2 pen{std::floor((block.size.width - line.width) * leadingShare(box.horizontal)), top + font.descent()};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            block.characters.push_back({codes[i], i, pen, advances[i]});
            pen.x += advances[i];
        }
    }
    return block;
}

}  // namespace oblin::engine
