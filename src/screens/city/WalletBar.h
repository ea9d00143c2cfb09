// The upper left corner of the HUD: the wallet, stamina and fight power, and the buttons beside them.
#pragma once

#include "ui/Screen.h"

namespace oblin {

namespace engine {
class BitmapLabel;
}

class WalletBar : public Screen<engine::Node> {
public:
    // The HUD hears of the presses.
    bool init(ButtonDelegate* hud);

    // From the player's data.
    void refresh();
    // From now on the fight-power plate is a button, with an arrow that says so.
    void offerDailyGuide();

private:
    ButtonDelegate* hud_ = nullptr;
    Button* plate_ = nullptr;
    engine::Label* coin_ = nullptr;
    engine::Label* yueli_ = nullptr;
    engine::Label* yuanbao_ = nullptr;
    engine::Label* stamina_ = nullptr;
    engine::BitmapLabel* fightPower_ = nullptr;
};

}  // namespace oblin
