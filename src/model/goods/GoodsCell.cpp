/*
 * Finds goods cells by searching for fixed keys, cutting the text off behind each closed cell.
 * Nothing is copied, so the text must outlive the cells.
 */
#include "model/goods/GoodsCell.h"

#include "base/Text.h"

namespace oblin {

std::optional<int> numberAfter(std::string_view text, std::string_view key) {
    const auto at = text.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    return toInt(text.substr(at + key.size()));
}

std::vector<GoodsCell> scanGoodsCells(std::string_view text, UnclosedCell unclosed) {
    std::vector<GoodsCell> cells;
    while (true) {
        const auto id = numberAfter(text, R"("ID":)");
        const auto count = numberAfter(text, R"(,"NUM":)");
        if (!id || !count) return cells;

        // Without a closing brace find() gives npos, `own` becomes the whole rest, and isClosed()
        // is false.
        const GoodsCell cell{*id, *count, text.substr(0, text.find('}')), text};
        if (cell.isClosed() || unclosed == UnclosedCell::Keep) cells.push_back(cell);
        if (!cell.isClosed()) return cells;
        // The 1 skips the closing brace, which is certain to be there after the check above.
        text.remove_prefix(cell.own.size() + 1);
    }
}

}  // namespace oblin
