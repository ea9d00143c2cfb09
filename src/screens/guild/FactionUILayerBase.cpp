/*
 * Draws the window and close button shared by the guild's screens, and posts their wishes to
 * change screen, close or ask the rank as notices on kFactionEvent, which the host reads; no other
 * screen is touched here directly.
 */
#include "screens/guild/FactionUILayerBase.h"

#include "base/Log.h"
#include "ui/Layout.h"

namespace oblin {

bool FactionUILayerBase::init() {
    constexpr Size kWindow{800, 480};
    setSize(kWindow);
    // A missing frame fails the whole screen, before anything else is placed.
    if (!createScale9Sprite("9905028", kWindow, middleOf(this), 0)) return false;
    // Calls the virtual method, so a screen that overrides onClickClose keeps this same button.
    place(button(kCloseButton), kCloseAt, 0).z(1).onPress([this] { onClickClose(); });
    return true;
}

bool FactionUILayerBase::createScale9Sprite(std::string_view frame, Size size, Vec2 at, int z) {
    auto slice = nineSlice(frame, size);
    if (!check(slice != nullptr, "the guild screens' frame is missing")) return false;
    place(slice, at).z(z);
    return true;
}

void FactionUILayerBase::onClickClose() {
    switchTo(FactionScreen::Main);
}

void FactionUILayerBase::switchTo(FactionScreen screen) {
    const FactionSwitchDlg request{screen};
    post(kFactionEvent, NotifyData(FactionEvent::SwitchScreen, request));
}

void FactionUILayerBase::closeGuild() {
    post(kFactionEvent, NotifyData(FactionEvent::Close));
}

void FactionUILayerBase::askRoleAgain(int pendingAction) {
    post(kFactionEvent, NotifyData(FactionEvent::AskRoleAgain, pendingAction));
}

void FactionUILayerBase::placeTitle(std::string_view caption) {
    place(picture("9905037"), {348, 453}).z(1);
    place(picture(caption), {400, 453}).z(1);
    place(picture("9905038"), {451, 453}).z(1);
}

}  // namespace oblin
