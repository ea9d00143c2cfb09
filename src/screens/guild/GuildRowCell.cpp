/*
 * Cuts each column's words to the widest span centred on it within its bounds.
 */
#include "screens/guild/GuildRowCell.h"

#include <algorithm>

namespace oblin {

std::vector<std::string> fitColumns(std::span<const GuildColumn> columns, float rowWidth) {
    std::vector<std::string> fitted;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const float x = columns[i].x;
        const float left = i == 0 ? 0 : (columns[i - 1].x + x) / 2;
        const float right = i + 1 == columns.size() ? rowWidth : (x + columns[i + 1].x) / 2;
        // With centres at 63 and 183 the first column spans 0 to 123, so it gets 2 * min(63, 60) =
        // 120.
        fitted.push_back(fitToPlace(columns[i].words, kGuildRowStyle, 2 * std::min(x - left, right - x)));
    }
    return fitted;
}

}  // namespace oblin
