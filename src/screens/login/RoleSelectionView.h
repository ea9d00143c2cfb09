// The account's three slots, each with its hero or empty, above the buttons to enter the game and to delete.
#pragma once

#include "screens/login/RoleView.h"

namespace oblin {

class RoleSelectionView : public RoleView {
public:
    bool init(ButtonDelegate* screen);

    using RoleView::redeal;

private:
    void fillCard(Node* card, int slot) override;
};

}  // namespace oblin
