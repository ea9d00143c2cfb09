/*
 * Draws one pet from the store, looked up by its unique id, and afterwards changes by notification
 * instead of being rebuilt. The two notifications carry different numbers: selection sends a cell
 * index, battle sends a pet's unique id.
 */
#include "screens/pets/CWarPetListDetail.h"

#include "model/pets/CWarPetInfo.h"
#include "ui/Layout.h"

namespace oblin {

bool CWarPetListDetail::init(int uniqueId, bool selected) {
    uniqueId_ = uniqueId;
    selected_ = selected;
    setSize(kSize);
    const auto& pets = CWarPetInfo::getInstance()->pets;
    const auto found = pets.find(uniqueId);
    // An id that the store lacks leaves a sized but empty node, which observes nothing.
    if (found == pets.end()) return true;
    const CWarPetStruct& pet = found->second;
    place(picture("9905123"), {74, 89});
    place(picture("14601006"), {70, 43});
    place(picture("14601042"), {70, 43}, kSelection).visible(selected);
    place(picture(Helper::getPngPath("20000/fight_icon/", pet.headIcon)), {65, 55}).scale(0.8f);
    place(picture("9905034"), {65, 55});
    // The mark relies on both fighting statuses being numbered above kPetFollowing.
    place(picture("14601007"), {113, 65}, kBattleMark).visible(pet.status > kPetFollowing);
    // Outlined, to be read on the selection frame too.
    place(label(pet.name, bold(15, Helper::getColorByQuality(pet.quality)).outlined()), {65, 17});
    observe(kPetCellSelected, &CWarPetListDetail::onSelectCell);
    observe(kBattlePetChanged, &CWarPetListDetail::onSetBattle);
    return true;
}

bool CWarPetListDetail::showsBattleMark() const {
    const Node* mark = childByTag(kBattleMark);
    return mark && mark->isVisible();
}

void CWarPetListDetail::onSelectCell(const int* index) {
    if (!index) return;
    // The list sets the user data after init, so the selection at creation comes in as an
    // argument.
    selected_ = *index == userData();
    if (Node* frame = childByTag(kSelection)) frame->setVisible(selected_);
}

void CWarPetListDetail::onSetBattle(const int* uniqueId) {
    if (!uniqueId) return;
    if (Node* mark = childByTag(kBattleMark)) mark->setVisible(*uniqueId == uniqueId_);
}

}  // namespace oblin
