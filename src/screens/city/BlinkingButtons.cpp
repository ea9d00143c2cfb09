/*
 * Stacks buttons downward in the order of the child list, one for each tag, and keeps every
 * picture pulsing while its button is there.
 */
#include "screens/city/BlinkingButtons.h"

#include "ui/Layout.h"

namespace oblin {

void BlinkingButtons::add(HudTag tag, std::string_view pictureName, ButtonDelegate* delegate) {
    if (childByTag(tag)) return;
    // The size is read before the button joins, so the first stands at y 360 and the second at
    // 270.
    Button* added = place(scaleButton(pictureName), getShinningBtnPos(children().size()), tag).delegate(delegate);
    added->getNormalImage()->run(act::forever(act::sequence({act::fadeTo(1, 102), act::fadeTo(1, 255)})));
}

void BlinkingButtons::remove(HudTag tag) {
    removeChildByTag(tag);
    autoSortShinningBtn();
}

void BlinkingButtons::autoSortShinningBtn() {
    for (std::size_t index = 0; const auto& button : children()) {
        // Ends a slide still under way, or two moves would pull at the button. The blinking runs
        // on the picture, not on the button.
        button->stopAllActions();
        button->run(act::moveTo(0.5f, getShinningBtnPos(index++)));
    }
}

}  // namespace oblin
