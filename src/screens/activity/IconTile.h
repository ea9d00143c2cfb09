// The tile of the activity panel's and the daily guide's columns: a frame, an icon in its ring, a name, the
// highlight of the chosen tile and a backdrop over one that cannot be chosen yet. A touch that ends on it chooses it,
// also one that its column takes over to set itself straight; one that scrolls the column chooses nothing, or each
// scroll would change the page under the player.
#pragma once

#include <functional>

#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class IconTile : public Screen<com::tavelin::UiObject> {
public:
    static constexpr Size kSize{187, 85};
    static constexpr Vec2 kIconAt{43, 43};
    static constexpr int kAboveFrame = 5;

    void setHighlighted(bool shown);
    void setBackdropShown(bool shown);

    void onTouchEnded(const engine::Touch&) override { choose(); }
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    // Frame, highlight and backdrop; the subclass adds the rest.
    void buildTile(std::function<void()> onChosen);

private:
    void choose();

    engine::Node* highlight_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    std::function<void()> onChosen_;
};

}  // namespace oblin
