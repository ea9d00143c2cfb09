/*
 * Builds a small window with a title, a text box, a close button and an OK button, and takes the
 * touches that reach it while it is shown. OK hands the box's text to the delegate and leaves the
 * window standing; the close button removes it at once.
 */
#include "screens/guild/EditDialog.h"

#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {

bool EditDialog::init(Vec2 centre, std::string_view title, EditDialogDelegate* delegate, int limit,
                      std::string_view okCaption, Size size) {
    constexpr int kFontSize = 20;
    // Its buttons and box have this priority too, and are asked first because they enter the stage later.
    setTouchPriority(Button::kTouchPriority);
    setTouchEnabled(true);
    setSize(size);
    // The position is the lower left corner: a centre of (400, 240) and a size of 320 by 240 give
    // (240, 120).
    setPosition(centre - size.center());
    delegate_ = delegate;

    const auto [wide, high] = size;
    place(nineSlice("9905028", size)).anchor(kLeftBottom).z(0);
    place(button(kCloseButton), {wide - 20, high - 20}, 0).onPress([this] { removeFromParent(); });
    place(label(title, bold(16)), {wide / 2, high * 0.8f}).fit(wide - 60);
    const auto box = com::tavelin::UiEditBox::create(nineSlice("9905012", {227, 38}), nineSlice("9905012", {227, 38}),
                                                     limit, kFontSize);
    if (!box) return false;
    box->setColor(kWhite);
    box_ = place(box, {wide / 2, high * 0.6f});
    place(button(kDialogButton, okCaption), {wide / 2, high * 0.3f}, 1).onPress([this] {
        // Without a delegate OK does nothing.
        if (delegate_) delegate_->onEditDlgOK(*this, box_->getString());
    });
    return true;
}

bool EditDialog::onTouchBegan(const engine::Touch& touch) {
    if (!isShown()) return false;
    box_->onTouchBegan(touch);
    return true;
}

const std::string& EditDialog::text() const {
    return box_->getString();
}

}  // namespace oblin
