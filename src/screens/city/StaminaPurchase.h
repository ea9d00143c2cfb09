// Buying stamina for yuanbao: the offer, the question and the server's answer.
#pragma once

#include "model/account/AccountRecords.h"
#include "ui/Screen.h"

namespace oblin {

class StaminaPurchase {
public:
    // Its dialogs stand on the HUD.
    explicit StaminaPurchase(ScreenLayer& hud) : hud_(hud) {}

    void onOffer(const ThewInfo* offer);
    void onBought(const ThewInfo* purchase) const;

private:
    void onClickThewBuyOK();

    ScreenLayer& hud_;
    ThewInfo offer_;
};

}  // namespace oblin
