// A vertical list of rows of one size, of which only those in view exist as nodes.
#pragma once

#include <map>
#include <vector>

#include "engine/controls/ScrollView.h"

namespace oblin::engine {

class TableView;

// Placed by its lower-left corner.
class TableCell : public Node {
public:
    static constexpr int kNoRow = -1;

    int row() const { return row_; }

private:
    friend class TableView;

    int row_ = kNoRow;
};

class TableSource {
public:
    virtual ~TableSource() = default;

    virtual Size cellSize() const = 0;
    virtual int rowCount() const = 0;
    // A new cell, or one from TableView::takeSpareCell(). Null leaves the row empty.
    virtual Ref<TableCell> cellAt(TableView& table, int row) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void onCellTapped(TableView&, TableCell&) {}
};

// The offset's y is 0 at the bottom end, and the view's height less that of all rows at the top end.
class TableView : public ScrollView {
public:
    enum class Order { TopDown, BottomUp };

    // It starts at its top end. The source is held as a plain pointer, like the delegate.
    bool init(TableSource* source, Size view, Order order = Order::TopDown);

    void setDelegate(TableViewDelegate* delegate);

    // Call these once the source has changed. The table keeps its distance from the top as far as its rows allow.
    void reload();
    void insertRow(int row);
    void removeRow(int row);
    void refreshRow(int row);

    // Null when the row is not in view.
    TableCell* cellAt(int row) const;
    // A cell that has scrolled out of view, or null.
    Ref<TableCell> takeSpareCell();

private:
    void onOffsetChanged() override;
    void onTapped(const Touch& touch) override;

    void retireFrom(int firstRow);
    void retire(int row);
    void fitContainer();
    void placeCell(TableCell& cell) const;
    int rowAt(float containerY) const;

    TableSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    Order order_ = Order::TopDown;
    int rows_ = 0;
    std::map<int, Weak<TableCell>> shown_;
    std::vector<Ref<TableCell>> spare_;
};

}  // namespace oblin::engine
