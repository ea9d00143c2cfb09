// A layer that turns one finger at a time into presses of the menu items among its children.
#pragma once

#include "engine/controls/MenuItem.h"
#include "engine/scene/Layer.h"

namespace oblin::engine {

class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr float kDefaultPadding = 5;

    // It lies at (0, 0), so that its items are placed as the parent's own children would be.
    Menu();
    bool init(const Ref<MenuItem>& firstItem = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // In a row or a column, centred on the menu's position, the first item at the left or the top.
    void alignHorizontally(float padding = kDefaultPadding);
    void alignVertically(float padding = kDefaultPadding);

    // The first one added that is visible, enabled and under the point.
    MenuItem* itemAt(Vec2 world) const;
    // Lets go of the pressed item without activating it; the finger that is down does nothing more.
    void cancelPress();

    // Unlike other nodes, a menu hands these on to its children, so that it can be faded whole.
    void setOpacity(std::uint8_t opacity) override;
    void setTint(Color tint) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void press(MenuItem* item);
    void align(Vec2 direction, float padding);

    Weak<MenuItem> pressed_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace oblin::engine
