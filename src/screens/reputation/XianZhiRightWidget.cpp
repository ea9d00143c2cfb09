/*
 * Lists the ranks from level 0 to the highest, so a row's index is also its level. refreshUi sets
 * the selection and the reached marks from outside, while a tapped row comes back through
 * onListBtnDown, which moves the selection and turns the middle column to that rank.
 */
#include "screens/reputation/XianZhiRightWidget.h"

#include <algorithm>

#include "model/reputation/RankRow.h"
#include "screens/reputation/XianZhiMiddleWidget.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

constexpr Vec2 kCentre{657, 210};
constexpr Size kListSize{235, 365};

}  // namespace

bool XianZhiRightWidget::init() {
    place(nineSlice("9905035", {247, 392}), {657, 217});
    place(picture("9905054"), {657, 412});
    place(picture("9805180"), {657, 409}).z(1);
    place(nineSlice("9905055", kListSize), kCentre);
    list_ = place(com::tavelin::UiListBox::createWithSize(kListSize, XianZhiListWidget::kSize.height,
                                                          com::tavelin::UiStyleEnum::Vertical),
                  kCentre, kListTag)
                .z(1)
                .get();
    list_->setItemAlignment(com::tavelin::UiListBox::Alignment::Center);
    const int highest = reputation::highestLevel();
    for (int level = 0; level <= highest; ++level) {
        const auto row = engine::create<XianZhiListWidget>(level, this);
        items_.push_back(row.get());
        list_->addItem(row);
    }
    return true;
}

// Gives null for an index outside the rows, which lets callers pass a level unchecked.
XianZhiListWidget* XianZhiRightWidget::item(int index) const {
    return index >= 0 && index < itemCount() ? items_[index] : nullptr;
}

void XianZhiRightWidget::refreshUi(int level) {
    if (XianZhiListWidget* before = item(selected_)) before->showSelected(false);
    XianZhiListWidget* chosen = item(level);
    // A level without a row leaves nothing selected.
    selected_ = chosen ? level : kNone;
    if (chosen) chosen->showSelected(true);
    // Ranks below the level get the mark: level 3 marks rows 0, 1 and 2. Marks are added and not
    // taken back, so a lower level later leaves the old ones.
    const int reached = std::clamp(level, 0, itemCount());
    for (int index = 0; index < reached; ++index) items_[index]->showReached(true);
}

void XianZhiRightWidget::onListBtnDown(int level) {
    XianZhiListWidget* before = item(selected_);
    // Taps do not move the selection until refreshUi has selected a row.
    if (!before) return;
    // The tapped row has already lit itself, so darkening it on a second tap would leave no row
    // lit.
    if (level != selected_) before->showSelected(false);
    selected_ = level;
    if (!middle_) return;
    middle_->setIsCurLv(true);
    middle_->refreshUi(level);
}

}  // namespace oblin
