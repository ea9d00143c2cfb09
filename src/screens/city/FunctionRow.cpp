/*
 * Loads a function's button settings from tbl_openfunc, derives which window announces the
 * function, and finds where a new button goes in a row.
 */
#include "screens/city/FunctionRow.h"

#include "core/SQLiteManager.h"

namespace oblin {

FunctionRow FunctionRow::load(int functionId) {
    const auto row = db().first("SELECT * FROM tbl_openfunc WHERE ID=@id", functionId);
    if (!row) return {};
    return {.place = IconPlace{row.getInt("ICON_TYPE")},
            .style = FunctionStyle{row.getInt("FUNC_STYLE")},
            .order = row.getInt("ICON_NUM"),
            .picture = row.getText("ICON_NAME_NORMAL"),
            .selectedPicture = row.getText("ICON_NAME_SELECTED")};
}

std::optional<PopupKind> FunctionRow::announcement() const {
    // A function without a place gets no window, whatever its style says.
    if (place == IconPlace::None) return std::nullopt;
    switch (style) {
        case FunctionStyle::Button: return PopupKind::Function;
        case FunctionStyle::Activity: return PopupKind::Activity;
        case FunctionStyle::TaskEntry: return PopupKind::TaskEntry;
        default: return std::nullopt;
    }
}

std::size_t insertionIndex(std::span<const int> orders, int order) {
    // Searches from the back and passes equal orders: among {1, 3, 5} a new 3 gets index 1.
    // Compared as unsigned, -1 exceeds them all and gets index 3.
    std::size_t index = orders.size();
    while (index > 0 && static_cast<unsigned>(orders[index - 1]) >= static_cast<unsigned>(order)) --index;
    return index;
}

}  // namespace oblin
