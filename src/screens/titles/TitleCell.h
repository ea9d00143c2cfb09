// One owned title in the titles screen's list: its name in its quality's colour, or its picture between ornaments.
#pragma once

#include "model/titles/CTitleCellInfo.h"
#include "ui/widgets/ExtendTableView.h"

namespace oblin {

class TitleCell : public ExtendTableViewCell<CTitleCellInfo, 186, 46> {
public:
    static constexpr int kHighlightTag = 23;

    explicit TitleCell(const CTitleCellInfo& info) : ExtendTableViewCell(info, kWhite, kBlue) {}
    bool init();

    // The title that the list shows selected, 0 for none. It outlives the screen.
    static int& selectedId();

    void showHighlight(bool shown);
};

}  // namespace oblin
