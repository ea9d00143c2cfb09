/*
 * Breaks a text one line at a time: `lineEnd` finds where a line must stop, and `breakLines` trims
 * it, sums its width and moves on to the next. `advances` needs one entry for each character of
 * the text, since both are read with the same index.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <numeric>

namespace oblin::engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverStartsALine = U" ,.!?:;)，。！？：；、）》」』】”’…";
constexpr std::u32string_view kNeverEndsALine = U"(（《「『【“‘";
// Keeps the rounding of summed floats from wrapping a text that just fits.
constexpr float kRoundingSlack = 0.01f;

bool mayBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a blank keeps blanks at the end of their line, where `breakLines`
    // trims them.
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (before < kFirstIdeograph && after < kFirstIdeograph) return false;
    return kNeverStartsALine.find(after) == std::u32string_view::npos &&
           kNeverEndsALine.find(before) == std::u32string_view::npos;
}

// Where the line that starts at `begin` has to end. Blanks may hang over the edge.
std::size_t lineEnd(std::u32string_view text, std::span<const float> advances, std::size_t begin, float width) {
    std::size_t lastBreak = begin;
    std::size_t at = begin;
    for (float used = 0; at < text.size() && text[at] != U'\n'; ++at) {
        used += advances[at];
        // The first character is accepted however wide it is. Without that a very narrow width
        // would give empty lines and `breakLines` would not advance.
        if (at == begin || width <= 0) continue;
        if (mayBreakBetween(text[at - 1], text[at])) lastBreak = at;
        // With advances of 10 and a width of 50, "abc defg" overflows at "e" and returns to the
        // break before "d". "abcdefg" has no break and is cut before "f".
        if (text[at] != U' ' && used > width + kRoundingSlack) return lastBreak > begin ? lastBreak : at;
    }
    return at;
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float width) {
    std::vector<TextLine> lines;
    // `begin` may equal the size, so that "a\n" gives a second, empty line.
    for (std::size_t begin = 0; !text.empty() && begin <= text.size();) {
        const std::size_t next = lineEnd(text, advances, begin, width);
        const bool wrapped = next < text.size() && text[next] != U'\n';
        // Only a wrapped line loses its trailing blanks; those before a "\n" or at the end of the
        // text still count in the width.
        std::size_t end = next;
        while (wrapped && end > begin && text[end - 1] == U' ') --end;
        const auto line = advances.subspan(begin, end - begin);
        lines.push_back({begin, end, std::accumulate(line.begin(), line.end(), 0.f)});
        begin = wrapped ? next : next + 1;
    }
    return lines;
}

float widestOf(std::span<const TextLine> lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &TextLine::width).width;
}

}  // namespace oblin::engine
