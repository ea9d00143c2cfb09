/*
 * Draws one cell of the titles list and marks it when its id equals the selected id that all cells
 * share. That id has to be set before init runs for the mark to appear with the cell.
 */
#include "screens/titles/TitleCell.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Vec2 kCellMiddle{115, 30};
constexpr Vec2 kOrnaments{205, 30};

}  // namespace

int& TitleCell::selectedId() {
    static int selected = 0;
    return selected;
}

bool TitleCell::init() {
    place(this, picture("9905043"), kCellMiddle).z(1);
    showHighlight(info().titleId == selectedId());
    if (info().isPicture) {
        place(this, picture("9905056"), kOrnaments);
        place(this, picture("9905057"), kOrnaments);
        place(this, picture(info().pictureName), kCellMiddle).z(3);
    } else {
        place(this, label(info().name, bold(15, info().color)), kCellMiddle).z(3);
    }
    return true;
}

void TitleCell::showHighlight(bool shown) {
    if (!shown) return removeChildByTag(kHighlightTag);
    // The lookup by tag keeps repeated calls from stacking marks.
    if (!childByTag(kHighlightTag)) place(this, picture("9905064"), kCellMiddle, kHighlightTag).z(2);
}

}  // namespace oblin
