/*
 * Fills the base class's cards from the account's role list and adds the buttons to enter and
 * delete. Each deal reads the list again, so a redeal after a deletion shows the slot as empty.
 */
#include "screens/login/RoleSelectionView.h"

#include "model/login/CCreateRoleInfos.h"
#include "ui/Layout.h"

namespace oblin {

bool RoleSelectionView::init(ButtonDelegate* screen) {
    slideIn(screen, "13101028", RoleTag::LeftSlot);
    place(controls(), button(kWideButton, "13101016"), {400, 63}, RoleTag::Enter);
    place(controls(), scaleButton("13101027"), {740, 33}, RoleTag::Delete);
    return true;
}

void RoleSelectionView::fillCard(Node* card, int slot) {
    const CCreateRoleInfo* role = CCreateRoleInfos::getInstance()->inSlot(slot);
    // A slot missing from the list and one listed without a hero look the same.
    if (!role || !role->hasHero()) {
        place(card, picture("13101025"));
        return;
    }
    placePortrait(card, role->occupation);
    Node* plate = place(card, picture("13101024"), kPlatePlace).z(2);
    place(plate, label(role->name, bold(15)), {69, 39}).anchor(kLeftMiddle).fit(100);
    place(plate, label(role->level, bold(15)), {69, 14}).anchor(kLeftMiddle);
}

}  // namespace oblin
