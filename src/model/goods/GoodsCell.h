// The scanner behind every list of goods in a database text: {"ID":1,"NUM":300},{"ID":8,"NUM":20,"occ":1} ...
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace oblin {

/// The number behind the first `key` in `text`; nothing when the key is not there.
std::optional<int> numberAfter(std::string_view text, std::string_view key);

struct GoodsCell {
    static constexpr std::string_view kLevelBaseKey = R"(,"level_base":)";

    int goodsId = 0;
    int count = 0;
    std::string_view own;   ///< The cell's text, up to its closing brace.
    std::string_view rest;  ///< The cell's text and everything behind it.

    bool isClosed() const { return own.size() < rest.size(); }
};

/// Whether a last cell that lacks its closing brace counts.
enum class UnclosedCell { Drop, Keep };

/// The cells of `text`, as views into it. An id or count that a cell lacks is taken from a later cell.
std::vector<GoodsCell> scanGoodsCells(std::string_view text, UnclosedCell unclosed = UnclosedCell::Drop);

}  // namespace oblin
