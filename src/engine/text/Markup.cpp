/*
 * Cuts marked-up text into spans in one pass from the left. Each bracketed piece is offered to
 * `OpenTags`, which keeps the open colours and links on two stacks; an accepted tag starts a new
 * span with the innermost of each, and anything else is copied as text.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "base/Text.h"

namespace oblin::engine {
namespace {

// In bytes, from "[" through "]". It also bounds the search made at each "[", so a text full of
// unclosed brackets stays cheap to parse.
constexpr std::size_t kLongestTag = 512;

std::optional<Color> parseColor(std::string_view text) {
    text = trimLeft(text, "#");
    const char* end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // `from_chars` stops at the first character that is no hex digit, so "ff80zz" fails the
    // comparison with `end`. "ff8000" becomes 255, 128, 0.
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end) return std::nullopt;
    const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return Color{channel(16), channel(8), channel(0)};
}

class OpenTags {
public:
    // False when the text between the brackets is no tag.
    bool apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kLink = "link=";
        if (tag == "/color") return close(colors_);
        if (tag == "/link") return close(links_);
        if (tag.starts_with(kLink) && tag != kLink) {
            links_.push_back(tag.substr(kLink.size()));
            return true;
        }
        const auto color = tag.starts_with(kColor) ? parseColor(tag.substr(kColor.size())) : std::nullopt;
        if (color) colors_.push_back(*color);
        return color.has_value();
    }

    TextSpan emptySpan() const {
        return {.color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                .link = std::string(links_.empty() ? "" : links_.back())};
    }

private:
    static bool close(auto& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    // Views into the markup, which must outlive them; `emptySpan` copies the target into the span.
    std::vector<std::string_view> links_;
};

}  // namespace

std::vector<TextSpan> parseMarkup(std::string_view markup) {
    OpenTags tags;
    std::vector<TextSpan> spans(1);
    while (!markup.empty()) {
        const std::size_t close = markup.front() == '[' ? markup.substr(0, kLongestTag).find(']') : markup.npos;
        if (close != markup.npos && tags.apply(markup.substr(1, close - 1))) {
            spans.push_back(tags.emptySpan());
            markup.remove_prefix(close + 1);
        } else {
            // Only one byte is given up, so in "[[color=ff8000]" the first bracket becomes text
            // and the second still opens a tag.
            spans.back().text += markup.front();
            markup.remove_prefix(1);
        }
    }
    // Adjacent tags leave empty spans behind. Dropping them loses nothing, because the open tags
    // live in the stacks.
    std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
    return spans;
}

}  // namespace oblin::engine
