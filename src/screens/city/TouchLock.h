// Keeps the player's hands off whatever lies under a panel or a pop-up. Buttons are asked before panels are, so a
// panel cannot cover them by itself.
#pragma once

#include "core/notify/Observing.h"

namespace oblin {

namespace engine {
class Node;
}

class TouchLock {
public:
    // Governs the HUD's children until the HUD is disposed.
    explicit TouchLock(engine::Node& hud);

private:
    void setOthersTouchable(bool touchable);
    void onPopUpChanged(bool open);

    engine::Node& hud_;
    Subscriptions subscriptions_;
    bool popUpOpen_ = false;
};

}  // namespace oblin
