/*
 * Fills a scrolling container with cells for just the rows in view. Each move of the offset
 * reaches onOffsetChanged(), which retires the rows that left and asks the source for those that
 * entered. Retired cells wait as spares for the source to take again. Changes of the source go
 * through fitContainer(), which measures anew and ends in such a move.
 */
#include "engine/controls/TableView.h"

namespace oblin::engine {

bool TableView::init(TableSource* source, Size view, Order order) {
    if (!source || !ScrollView::init(view)) return false;
    source_ = source;
    order_ = order;
    setDirection(Direction::Vertical);
    setContentSize({view.width, 0});
    // An empty container's top end, so the reload() below finds a distance of 0 from the top and
    // keeps it.
    container().setPosition({0, view.height});
    reload();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::reload() {
    retireFrom(0);
    fitContainer();
}

void TableView::insertRow(int row) {
    // Rows before this one keep their cells. Later ones now stand for other data, so their cells
    // go and fitContainer() asks for them again.
    retireFrom(row);
    fitContainer();
}

void TableView::removeRow(int row) {
    insertRow(row);
}

void TableView::refreshRow(int row) {
    retire(row);
    onOffsetChanged();
}

TableCell* TableView::cellAt(int row) const {
    const auto found = shown_.find(row);
    return found == shown_.end() ? nullptr : found->second.get();
}

Ref<TableCell> TableView::takeSpareCell() {
    if (spare_.empty()) return nullptr;
    Ref<TableCell> cell = std::move(spare_.back());
    spare_.pop_back();
    return cell;
}

void TableView::retireFrom(int firstRow) {
    while (!shown_.empty() && shown_.rbegin()->first >= firstRow) retire(shown_.rbegin()->first);
}

void TableView::retire(int row) {
    // The reference keeps the cell alive once its parent lets go. The entry is erased even when it
    // holds no cell, or the loops that call this would not end.
    const Ref<TableCell> cell = cellAt(row);
    shown_.erase(row);
    if (!cell) return;
    cell->row_ = TableCell::kNoRow;
    cell->removeFromParent();
    // A source that never reuses must not make the spares pile up.
    if (static_cast<float>(spare_.size()) * source_->cellSize().height <= height()) spare_.push_back(cell);
}

void TableView::fitContainer() {
    // Measured before the size changes. With a view of 300 and rows of 50, going from 10 rows to
    // 11 moves an offset of -150 to -200, still 50 from the top.
    const float fromTop = offset().y - minOffset().y;
    const Size cell = source_->cellSize();
    // No rows when cells have no height, which keeps rowAt() from dividing by zero.
    rows_ = cell.height > 0 ? std::max(source_->rowCount(), 0) : 0;
    setContentSize({cell.width, cell.height * static_cast<float>(rows_)});
    for (const auto& [row, shown] : shown_) {
        if (shown) placeCell(*shown);
    }
    const Vec2 kept{0, minOffset().y + fromTop};
    // Under a finger the offset may stay beyond an end; the release springs it back.
    moveContainer(isDragging() ? kept : withinLimits(kept));
}

void TableView::placeCell(TableCell& cell) const {
    const int fromBottom = order_ == Order::TopDown ? rows_ - 1 - cell.row_ : cell.row_;
    cell.setPosition({0, source_->cellSize().height * static_cast<float>(fromBottom)});
}

int TableView::rowAt(float containerY) const {
    // Rounding down, not towards zero, puts a point just below the container at -1 instead of in
    // the bottom row.
    const int fromBottom = static_cast<int>(std::floor(containerY / source_->cellSize().height));
    return order_ == Order::TopDown ? rows_ - 1 - fromBottom : fromBottom;
}

void TableView::onOffsetChanged() {
    if (rows_ == 0) return retireFrom(0);
    // A row that only touches an edge of the view is not in it.
    constexpr float kHair = 0.01f;
    const int atBottom = rowAt(kHair - offset().y);
    const int atTop = rowAt(height() - kHair - offset().y);
    const int first = std::max(std::min(atBottom, atTop), 0);
    const int last = std::min(std::max(atBottom, atTop), rows_ - 1);

    // Retiring comes before asking, so that the source can reuse the cells that just left.
    retireFrom(last + 1);
    while (!shown_.empty() && shown_.begin()->first < first) retire(shown_.begin()->first);
    // The source may already have fewer rows than were last measured, so its own count is checked
    // too.
    for (int row = first; row <= last && row < source_->rowCount(); ++row) {
        if (shown_.contains(row)) continue;
        const Ref<TableCell> cell = source_->cellAt(*this, row);
        // A null is stored as well, so the source is not asked again at each move.
        shown_[row] = cell;
        if (!cell) continue;
        cell->row_ = row;
        cell->setAnchor({});
        placeCell(*cell);
        container().addChild(cell);
    }
}

void TableView::onTapped(const Touch& touch) {
    if (!tableDelegate_ || rows_ == 0) return;
    if (TableCell* cell = cellAt(rowAt(container().toLocal(touch.location).y))) {
        tableDelegate_->onCellTapped(*this, *cell);
    }
}

}  // namespace oblin::engine
