// A table of records in the order of their keys, with one selected row and arrows that tell of rows out of view.
#pragma once

#include <climits>
#include <map>

#include "base/Log.h"
#include "core/ResourceManager.h"
#include "engine/controls/TableView.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace oblin {

// 0 for the smallest key, -1 for one that is not there.
template <class Map>
int getPositionInMap(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? -1 : static_cast<int>(std::distance(map.begin(), found));
}

// A cell class derives from this, is constructed from its record and lays out its labels in init().
template <class Info, int Width, int Height>
class ExtendTableViewCell : public engine::TableCell {
public:
    static constexpr Size kSize{Width, Height};

    ExtendTableViewCell(const Info& info, Color normal, Color highlight)
        : info_(info), normal_(normal), highlight_(highlight) {
        Node::setSize(kSize);
    }

    const Info& info() const { return info_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) {
        if (std::exchange(selected_, selected) != selected) setHighLight(selected);
    }
    // Recolours the labels that were added through the two calls below.
    virtual void setHighLight(bool highlighted) {
        for (engine::Label* label : labels_) label->setTint(highlighted ? highlight_ : normal_);
    }

    engine::Label* addLabelTTF(std::string_view text, Vec2 centre, std::string_view font, float size, Color color) {
        engine::Label* label = labels_.emplace_back(addChild(engine::create<engine::Label>(text, font, size)));
        label->setPosition(centre);
        label->setTint(color);
        return label;
    }
    engine::Label* addLabelTTFLeft(std::string_view text, Vec2 left, std::string_view font, float size, Color color) {
        engine::Label* label = addLabelTTF(text, left, font, size, color);
        label->setAlignment(engine::HAlign::Left);
        label->setAnchor({0, 0.5f});
        return label;
    }

private:
    Info info_;
    std::vector<engine::Label*> labels_;
    Color normal_;
    Color highlight_;
    bool selected_ = false;
};

template <class Info, class Cell>
class ExtendTableView;

template <class Info, class Cell>
class ExtendTableViewDelegate {
public:
    using View = ExtendTableView<Info, Cell>;

    virtual void onSelectedCell(View&, Cell&) {}
    // The top end or the bottom end has come into view.
    virtual void onMoveToFirst(View&) {}
    virtual void onMoveToLast(View&) {}
    // Scrolling has come to rest.
    virtual void onDidScroll(View&) {}

protected:
    ~ExtendTableViewDelegate() = default;
};

// Placed by its centre.
template <class Info, class Cell>
class ExtendTableView : public engine::Layer, engine::TableSource, engine::TableViewDelegate {
public:
    using Delegate = ExtendTableViewDelegate<Info, Cell>;
    static constexpr int kNoKey = INT_MIN;

    // The delegate, if any, must outlive the table. Null when an arrow's picture is missing.
    static engine::Ref<ExtendTableView> create(Vec2 centre, Size size, Delegate* delegate, bool showArrows) {
        return engine::create<ExtendTableView>(centre, size, delegate, showArrows);
    }
    bool init(Vec2 centre, Size size, Delegate* delegate, bool showArrows) {
        setSize(size);
        setPosition(centre);
        table_ = addChild(engine::create<engine::TableView>(static_cast<TableSource*>(this), size));
        upArrow_ = addChild(resources().getSpriteByName("9901005"), 1, 0);
        downArrow_ = addChild(resources().getSpriteByName("9901006"), 1, 1);
        if (!check(upArrow_ && downArrow_, "a table needs its arrows")) return false;
        upArrow_->setPosition({size.width / 2, size.height - upArrow_->height() / 2});
        downArrow_->setPosition({size.width / 2, downArrow_->height() / 2});
        showUpDownTip(false, false);
        delegate_ = delegate;
        showsArrows_ = showArrows;
        table_->setDelegate(this);
        return true;
    }

    void setPosition(Vec2 centre) override { Layer::setPosition(centre - size().center()); }

    // Replaces the record of a key that is there.
    void insertCellAtIndex(const Info& info, int key, bool refresh) {
        const bool isNew = rows_.insert_or_assign(key, info).second;
        const int row = getPositionInMap(rows_, key);
        isNew ? table_->insertRow(row) : table_->refreshRow(row);
        refresh ? updateView() : setSelected(selectedKey_);
    }
    void removeCellAtIndex(int key) {
        if (rows_.erase(key)) updateView();
    }
    // Empties the table with one reload; the selected key stays.
    void removeAllCells() {
        rows_.clear();
        updateView();
    }
    // Builds the cells anew; the first row in view stays the first.
    void updateView() { table_->reload(); }

    void setSelected(int key) {
        if (Cell* before = key != selectedKey_ ? getCellAtIndex(selectedKey_) : nullptr) before->setSelected(false);
        selectedKey_ = key;
        if (Cell* cell = getCellAtIndex(key)) cell->setSelected(true);
    }
    const std::map<int, Info>& rows() const { return rows_; }
    // kNoKey while nothing is selected.
    int selectedKey() const { return selectedKey_; }

    // Null while the key's row is out of view.
    Cell* getCellAtIndex(int key) const { return static_cast<Cell*>(table_->cellAt(getPositionInMap(rows_, key))); }

    int getFirstVisiblePos() const { return limited(scrolled() / static_cast<int>(Cell::kSize.height)); }
    int getLastVisiblePos() const {
        return limited(static_cast<int>((static_cast<float>(scrolled()) + height()) / Cell::kSize.height));
    }
    void showUpDownTip(bool up, bool down) {
        upArrow_->setVisible(up);
        downArrow_->setVisible(down);
    }

private:
    int scrolled() const { return static_cast<int>(table_->offset().y) - static_cast<int>(table_->minOffset().y); }
    // A position beyond the rows is the nearest row's, unless all rows have been pulled out of view.
    int limited(int row) const {
        const float pulled = std::abs(std::trunc(table_->offset().y));
        if (row < 0) return table_->contentSize().height <= pulled ? -1 : 0;
        if (row >= rowCount()) return pulled < height() ? rowCount() - 1 : rowCount();
        return row;
    }

    Size cellSize() const override { return Cell::kSize; }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override {
        table.takeSpareCell();
        engine::Ref<Cell> cell = engine::create<Cell>(std::next(rows_.begin(), row)->second);
        check(cell, "a table's cell could not be built");
        return cell;
    }

    void onCellTapped(engine::TableView&, engine::TableCell& cell) override {
        if (!delegate_) return;
        setSelected(std::next(rows_.begin(), cell.row())->first);
        delegate_->onSelectedCell(*this, static_cast<Cell&>(cell));
    }
    void onScrolled(engine::ScrollView&) override {
        constexpr float kAtEnd = 0.1f;
        if (delegate_ && table_->offset().length() <= kAtEnd) {
            delegate_->onMoveToLast(*this);
        } else if (delegate_ && std::abs(table_->offset().y - table_->minOffset().y) <= kAtEnd) {
            delegate_->onMoveToFirst(*this);
        }
        if (showsArrows_) showUpDownTip(getFirstVisiblePos() > 0, getLastVisiblePos() < rowCount() - 1);
        setSelected(selectedKey_);
    }
    void onCameToRest(engine::ScrollView&) override {
        if (delegate_) delegate_->onDidScroll(*this);
    }

    std::map<int, Info> rows_;
    Delegate* delegate_ = nullptr;
    engine::TableView* table_ = nullptr;
    Node* upArrow_ = nullptr;
    Node* downArrow_ = nullptr;
    int selectedKey_ = kNoKey;
    bool showsArrows_ = false;
};

}  // namespace oblin
