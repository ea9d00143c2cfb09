/*
 * Builds buttons and menu items out of picture names and captions. The text button is a plain
 * button with a label laid over it, while the menu item gets a picture for each state that has a
 * name.
 */
#include "ui/layout/Buttons.h"

#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<Button> button(const ButtonLook& look, std::string_view caption) {
    return Button::create({}, look, caption, caption, caption);
}

engine::Ref<Button> textButton(const ButtonLook& look, std::string_view words, const TextStyle& style) {
    constexpr float kRim = 6;
    engine::Ref<Button> result = button(look);
    // The words keep 6 free on either side: a button 100 wide leaves them 88, and a label of 110
    // is scaled to 0.8.
    place(result, label(words, style), {}).z(1).fit(result->getSize().width - 2 * kRim);
    return result;
}

engine::Ref<Button> darkButton(std::string_view name, std::string_view caption) {
    return Button::createWithDarkButton({}, name, caption);
}

engine::Ref<Button> scaleButton(std::string_view name, float factor) {
    return Button::createWithScaleButton({}, name, factor);
}

engine::Ref<engine::PictureItem> pictureItem(const ButtonLook& look, std::string_view caption) {
    // An unnamed state stays null instead of showing the placeholder.
    const auto optional = [](std::string_view name) { return name.empty() ? nullptr : picture(name); };
    auto item = engine::create<engine::PictureItem>(picture(look.normal), optional(look.selected));
    item->setDisabledPicture(optional(look.disabled));
    // A node has one parent, so each state gets a caption sprite of its own.
    for (engine::Node* state : {item->normalPicture(), item->selectedPicture(), item->disabledPicture()}) {
        if (state && !caption.empty()) place(state, picture(caption), middleOf(state)).z(1);
    }
    return item;
}

}  // namespace oblin
