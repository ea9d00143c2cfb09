// Breaking a text into lines. Knows nothing of fonts: the caller says how wide each character is.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace oblin::engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

// Lines end at "\n" and, given a width above 0, between words and between Chinese characters; a word longer than the
// width is broken where it runs out of room. An empty text has no lines.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float width);
float widestOf(std::span<const TextLine> lines);

// The share of the spare room that goes before the text.
template <class Align>
constexpr float leadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace oblin::engine
