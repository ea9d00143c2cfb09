/*
 * Feeds the table from the pet store and tells the rest of the screen what is selected. Cells are
 * numbered from the top while the store is ordered by id, so petOfCell translates between the two
 * for both drawing and choosing.
 */
#include "screens/pets/CWarPetListWidget.h"

#include "model/pets/CWarPetInfo.h"
#include "screens/pets/CWarPetListCell.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

/// The pet that a cell shows: the top cell holds the largest unique id. Null past the map's end.
const CWarPetStruct* petOfCell(int cell) {
    const auto& pets = CWarPetInfo::getInstance()->pets;
    // With three pets, cell 0 gives position 2, cell 2 gives position 0, and cell 3 gives -1 and
    // so null.
    const int position = static_cast<int>(pets.size()) - 1 - cell;
    if (cell < 0 || position < 0) return nullptr;
    return &std::next(pets.begin(), position)->second;
}

}  // namespace

bool CWarPetListWidget::init() {
    setSize(kViewSize);
    setAnchor({0, 0});
    return true;
}

int CWarPetListWidget::rowCount() const {
    return static_cast<int>(CWarPetInfo::getInstance()->pets.size());
}

void CWarPetListWidget::initView() {
    if (table_) table_->removeFromParent();
    // The selection is reset before the reload, because cellAt compares rows with it to draw the
    // frame.
    selected_ = 0;
    setPet();
    table_ = place(engine::create<engine::TableView>(this, kViewSize), {});
    table_->setDelegate(this);
    table_->reload();
}

void CWarPetListWidget::setPet() {
    const CWarPetStruct* pet = petOfCell(selected_);
    if (!pet) return showTipOf("WAR_PET_NO_PET");
    post(kPetChosenInList, pet->uniqueId);
}

engine::Ref<engine::TableCell> CWarPetListWidget::cellAt(engine::TableView&, int row) {
    auto cell = engine::create<CWarPetListCell>();
    cell->setSize(cellSize());
    const CWarPetStruct* pet = petOfCell(row);
    if (!pet) return cell;
    cell->setTag(pet->uniqueId);
    auto detail = engine::create<CWarPetListDetail>(pet->uniqueId, row == selected_);
    // CWarPetListDetail compares this index with the one that onCellTapped posts.
    detail->setUserData(row);
    cell->setDetail(place(cell.get(), detail, {}));
    return cell;
}

void CWarPetListWidget::onCellTapped(engine::TableView&, engine::TableCell& cell) {
    selected_ = cell.row();
    // This moves the selection frame between the cells; setPet then sends the pet's unique id to
    // the screen.
    post(kPetCellSelected, selected_);
    setPet();
}

}  // namespace oblin
