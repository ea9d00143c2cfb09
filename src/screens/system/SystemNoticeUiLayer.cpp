/*
 * Shows the notice as the single item of a scrolling list, with a button that removes the window.
 */
#include "screens/system/SystemNoticeUiLayer.h"

#include "model/city/HudTopics.h"
#include "screens/system/SlideText.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

bool SystemNoticeUiLayer::init(std::string_view notice) {
    setSize({536, 300});
    place(nineSlice("14801002", size()), middleOf(this));
    place(picture("14801001"), {268, 276});

    // The list is exactly SlideText::kView in size, because SlideText compares its text with that
    // height to decide whether its row must grow.
    kit::UiListBox* list =
        place(kit::UiListBox::createWithSize(SlideText::kView, 0, kit::UiStyleEnum::Vertical), {268, 160});
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    list->addItem(SlideText::createWithText(notice));

    place(button(kDialogButton, kOkCaption), {268, 39}).onPress([this] { removeFromParent(); });
    return true;
}

// Here and not at the button, because the HUD may close the window too.
void SystemNoticeUiLayer::onClosing() {
    post(kPopUpsAllowed, true);
}

}  // namespace oblin
