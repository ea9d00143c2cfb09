// A menu that remembers where each touch began, for items that act only on touches that began in some band.
#pragma once

#include "engine/controls/Menu.h"

namespace oblin {

class MenuExt : public engine::Menu {
public:
    bool onTouchBegan(const engine::Touch& touch) override {
        lastBegan_ = touch.location;
        return Menu::onTouchBegan(touch);
    }
    // In the screen's design points.
    Vec2 lastTouchBegan() const { return lastBegan_; }

private:
    Vec2 lastBegan_;
};

}  // namespace oblin
