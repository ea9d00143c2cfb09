/*
 * Reads one title's row from the database and applies the display rules to it. A caller gets the
 * row from readTitleRow() first; isListedOn() and attributeTexts() then work on that row, and
 * splitDescription() on its description text.
 */
#include "model/titles/TitleRow.h"

#include "base/Utf8.h"
#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"

namespace oblin {

std::optional<TitleRow> readTitleRow(int titleId) {
    const auto row = db().first(
        "select NAME,QUALITY,TYPE,SHOW_TYPE,RID_EXT,ATT,DESCRIPTION from tbl_title_conf where ID=@id", titleId);
    if (!row) return std::nullopt;
    return TitleRow{.id = titleId,
                    .name = row.getText("NAME"),
                    .quality = row.getInt("QUALITY"),
                    .type = row.getInt("TYPE"),
                    .showType = row.getInt("SHOW_TYPE"),
                    .picture = row.getText("RID_EXT"),
                    .attributes = row.getText("ATT"),
                    .description = row.getText("DESCRIPTION")};
}

namespace titles {

bool isListedOn(const TitleRow& row, int tab) {
    // Type 1 is thus on tab 2 and type 4 on tab 5, besides tab 1.
    return tab == kAllTab || row.type == tab - 1;
}

std::array<std::string, kDescriptionLines> splitDescription(std::string_view description) {
    std::array<std::string, kDescriptionLines> lines;
    for (std::size_t line = 0; line < kDescriptionLines && !description.empty(); ++line) {
        const bool isLast = line + 1 == kDescriptionLines;
        // The last line takes the rest uncut: 200 ASCII letters give lines of 42, 42, 42 and 74
        // bytes, while 100 give 42, 42, 16 and an empty one.
        std::string_view piece = isLast ? description : utf8::cutToBytes(description, kDescriptionBytes);
        // A first character longer than the limit still makes progress.
        if (piece.empty()) piece = description.substr(0, kDescriptionBytes);
        lines[line] = piece;
        description.remove_prefix(piece.size());
    }
    return lines;
}

std::vector<std::string> attributeTexts(const TitleRow& row) {
    std::vector<std::string> texts;
    Helper::decodeAttDesc(row.attributes, texts);
    return texts;
}

}  // namespace titles
}  // namespace oblin
