// The scrolling cards of one tab of the task list. It keeps the rows that the store had when the tab was chosen.
#pragma once

#include <vector>

#include "engine/controls/TableView.h"
#include "model/tasks/TaskRows.h"
#include "screens/common/ScreenRoles.h"
#include "ui/Screen.h"

namespace oblin {

class CTaskInfoDetail;

using CTaskInfoCell = engine::TableCell;

class CTaskTableViewWidget : public ScreenLayer, engine::TableSource {
public:
    static engine::Ref<CTaskTableViewWidget> create() { return engine::create<CTaskTableViewWidget>(); }

    void initView(enumTaskType tab);
    // The store's tasks of the tab as they are now, as many as that; rows beyond them show empty cards.
    void setNumberOfCells(int count);

private:
    Size cellSize() const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    // The card of the row's task.
    engine::Ref<CTaskInfoDetail> newContentInCell(int row) const;

    std::vector<TaskRow> rows_;
    engine::TableView* table_ = nullptr;
    enumTaskType tab_ = enumTaskType::Accepted;
};

}  // namespace oblin
