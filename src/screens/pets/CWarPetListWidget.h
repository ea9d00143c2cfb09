// The war pets the player owns, the newest on top. A touched cell is selected, and the list asks the screen to show
// its pet.
#pragma once

#include "engine/controls/TableView.h"
#include "ui/Screen.h"

namespace oblin {

class CWarPetListWidget : public Screen<engine::Node>, public engine::TableSource, public engine::TableViewDelegate {
public:
    static constexpr Size kViewSize{148, 310};

    bool init();

    /// Builds the table anew and selects its top cell.
    void initView();
    /// Tells the screen which pet the selected cell shows; without pets, says that there are none.
    void setPet();
    int selectedCell() const { return selected_; }
    engine::TableView* table() const { return table_; }

    Size cellSize() const override { return {148, 87}; }
    int rowCount() const override;
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    void onCellTapped(engine::TableView& table, engine::TableCell& cell) override;

private:
    engine::TableView* table_ = nullptr;
    int selected_ = 0;
};

}  // namespace oblin
