// A cell of the war-pet list, which holds the detail of one pet.
#pragma once

#include "engine/controls/TableView.h"
#include "screens/pets/CWarPetListDetail.h"

namespace oblin {

class CWarPetListCell : public engine::TableCell {
public:
    /// Null for a cell whose place lies beyond the pets.
    CWarPetListDetail* detail() const { return detail_; }
    void setDetail(CWarPetListDetail* detail) { detail_ = detail; }

private:
    CWarPetListDetail* detail_ = nullptr;
};

}  // namespace oblin
