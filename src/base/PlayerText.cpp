#include "base/PlayerText.h"

#include "base/Utf8.h"

namespace oblin {
namespace {

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kFirstC1 = 0x80;
constexpr char32_t kLastC1 = 0x9F;

bool isControl(char32_t code) {
    return code < kFirstPrintable || code == kDelete || (code >= kFirstC1 && code <= kLastC1);
}

}  // namespace

std::string withoutControls(std::string_view text, Lines lines) {
    std::string shown;
    shown.reserve(text.size());
    for (const std::string_view character : utf8::characters(text)) {
        const utf8::Character read = utf8::first(character);
        const bool keep = !isControl(read.code) || (lines == Lines::Several && read.code == U'\n');
        if (keep) {
            shown += character;
        } else {
            shown += ' ';
        }
    }
    return shown;
}

std::string oneLine(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
    const std::string flat = withoutControls(text);
    if (measure(flat) <= width) return flat;
    // The longest start that fits; widths grow with each character, so halving finds it.
    const std::vector<std::string_view> characters = utf8::characters(flat);
    std::size_t fits = 0;
    std::size_t tooMany = characters.size();
    const auto bytesOf = [&](std::size_t count) {
        return count == 0 ? 0
                          : static_cast<std::size_t>(characters[count - 1].data() + characters[count - 1].size() -
                                                     flat.data());
    };
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        (measure(std::string_view(flat).substr(0, bytesOf(middle))) <= width ? fits : tooMany) = middle;
    }
    return flat.substr(0, bytesOf(fits));
}

}  // namespace oblin
