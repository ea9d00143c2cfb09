#include "screens/tasks/CTaskTableViewWidget.h"

#include "screens/tasks/CTaskInfoDetail.h"

namespace oblin {

void CTaskTableViewWidget::initView(enumTaskType tab) {
    rows_ = tab == enumTaskType::Available ? offeredTaskRows() : acceptedTaskRows();
    place(engine::create<engine::TableView>(static_cast<TableSource*>(this), Size{574, 296}), {26, 68});
}

Size CTaskTableViewWidget::cellSize() const {
    return CTaskInfoDetail::kSize;
}

engine::Ref<engine::TableCell> CTaskTableViewWidget::cellAt(engine::TableView& table, int row) {
    engine::Ref<CTaskInfoCell> cell = table.takeSpareCell();
    if (!cell) cell = engine::create<CTaskInfoCell>();
    cell->removeAllChildren();
    const auto [taskId, kind] = rows_[static_cast<std::size_t>(row)];
    place(cell, CTaskInfoDetail::create())->setContaint(taskId, kind);
    return cell;
}

}  // namespace oblin
