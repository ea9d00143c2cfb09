// The title card that covers the prologue's fight until the player presses its start button.
#pragma once

#include "ui/Screen.h"

namespace oblin {

class CNewPackagingUILayer : public ScreenLayer {
public:
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onButtondown(Node* button) override;

private:
    void stepAside(bool aside);
};

}  // namespace oblin
