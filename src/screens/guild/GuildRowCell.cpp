#include "screens/guild/GuildRowCell.h"

#include <algorithm>

#include "base/PlayerText.h"
#include "engine/text/Font.h"

namespace oblin {

std::vector<std::string> fitColumns(std::span<const GuildColumn> columns, float rowWidth) {
    std::vector<std::string> fitted;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const float x = columns[i].x;
        const float left = i == 0 ? 0 : (columns[i - 1].x + x) / 2;
        const float right = i + 1 == columns.size() ? rowWidth : (x + columns[i + 1].x) / 2;
        fitted.push_back(fitToWidth(columns[i].words, 2 * std::min(x - left, right - x)));
    }
    return fitted;
}

std::string fitToWidth(std::string_view words, float width, const TextStyle& style) {
    const engine::Font font = engine::Font::named(style.font, style.size);
    return oneLine(words, width, [&font](std::string_view text) { return font.measure(text); });
}

}  // namespace oblin
