/*
 * Copies the store's rows for a tab and serves them to a scrolling table, which asks back for the
 * size, the count and each cell. The copy is renewed only when the tab or the number of cells is
 * set.
 */
#include "screens/tasks/CTaskTableViewWidget.h"

#include "screens/tasks/CTaskInfoDetail.h"

namespace oblin {

namespace {

std::vector<TaskRow> rowsOf(enumTaskType tab) {
    return tab == enumTaskType::Available ? offeredTaskRows() : acceptedTaskRows();
}

}  // namespace

void CTaskTableViewWidget::initView(enumTaskType tab) {
    tab_ = tab;
    rows_ = rowsOf(tab);
    table_ = place(engine::create<engine::TableView>(static_cast<TableSource*>(this), Size{574, 296}), {26, 68});
}

void CTaskTableViewWidget::setNumberOfCells(int count) {
    rows_ = rowsOf(tab_);
    // Cuts or pads the copy: of 3 rows, a count of 5 makes 5 and a count of -1 makes none.
    rows_.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (table_) table_->reload();
}

Size CTaskTableViewWidget::cellSize() const {
    return CTaskInfoDetail::kSize;
}

engine::Ref<engine::TableCell> CTaskTableViewWidget::cellAt(engine::TableView& table, int row) {
    engine::Ref<CTaskInfoCell> cell = table.takeSpareCell();
    if (!cell) cell = engine::create<CTaskInfoCell>();
    // A spare cell may still hold its former row's card, which would stay beside the new one.
    cell->removeAllChildren();
    place(cell, newContentInCell(row));
    return cell;
}

engine::Ref<CTaskInfoDetail> CTaskTableViewWidget::newContentInCell(int row) const {
    const auto [taskId, kind] = rows_[static_cast<std::size_t>(row)];
    auto card = CTaskInfoDetail::create();
    card->setContaint(taskId, kind);
    return card;
}

}  // namespace oblin
