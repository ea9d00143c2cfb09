/*
 * Builds push buttons as a small tree: the button node holds a menu, and the menu holds one
 * picture item with the pictures of the states. A press goes from the item to buttonDown, which
 * runs the stored action or else tells the delegate. A change of the pressed look bypasses the
 * button and goes from the item straight to the delegate. The factories make the pictures first,
 * then the tree, and the captions last, since these are placed on the pictures and read the item's
 * size and rotation.
 */
#include "ui/widgets/Button.h"

#include "core/MusicManager.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "ui/widgets/CGrayScaleSprite.h"

namespace oblin {

using engine::Ref;
using engine::Sprite;

namespace {

// Null for an empty name, and for a picture that is missing.
Ref<Sprite> optionalPicture(std::string_view name) {
    return name.empty() ? nullptr : engine::create<Sprite>(pictureFrame(name));
}

}  // namespace

Ref<MenuItemSpriteEx> MenuItemSpriteEx::create(const Ref<Node>& normal, const Ref<Node>& selected,
                                               const Ref<Node>& disabled, Callback callback) {
    auto item = engine::create<MenuItemSpriteEx>(normal, selected, std::move(callback));
    if (item) item->setDisabledPicture(disabled);
    return item;
}

void MenuItemSpriteEx::select() {
    tell(&ButtonDelegate::onClickDown);
    PictureItem::select();
}

void MenuItemSpriteEx::unselect() {
    tell(&ButtonDelegate::onClickUp);
    PictureItem::unselect();
}

void MenuItemSpriteEx::tell(void (ButtonDelegate::*notice)(Node*)) {
    // The item's parent is the menu and the menu's parent is the button, so the delegate receives
    // the button. An item outside such a tree tells nobody.
    Node* button = parent() ? parent()->parent() : nullptr;
    if (ButtonDelegate* delegate = delegate_; delegate && button) (delegate->*notice)(button);
}

Ref<Button> Button::create(Vec2 at, const ButtonLook& look, std::string_view normalTitle,
                           std::string_view selectedTitle, std::string_view disabledTitle) {
    const Ref<Sprite> normal = picture(look.normal);
    // Without a selected picture, a second sprite is made on the frame of the first, so the two
    // states can be changed apart.
    const Ref<Sprite> selected = look.selected.empty() ? picture(normal->frame()) : picture(look.selected);
    normal->setFlipX(look.mirrored);
    selected->setFlipX(look.mirrored);

    auto button = engine::create<Button>(at, normal, selected, optionalPicture(look.disabled));
    // Must come before setTitles, which reads it to flip the captions.
    button->mirrored_ = look.mirrored;
    button->setTitles(normalTitle, selectedTitle, disabledTitle);
    return button;
}

Ref<Button> Button::createWithDarkButton(Vec2 at, std::string_view name, std::string_view title, float degrees) {
    constexpr Color kPressedTint{125, 125, 125};
    const engine::FramePtr frame = pictureFrame(name);
    // A picture file passes a null frame and so gets no grey picture; its button has no disabled
    // look of its own.
    const auto grey = CGrayScaleSprite::createWithSpriteFrame(isPictureFile(name) ? nullptr : frame);

    auto button = engine::create<Button>(at, picture(frame), picture(frame), grey);
    button->getSelectedImage()->setTint(kPressedTint);
    button->item_->setRotation(degrees);
    button->setTitle(title);
    return button;
}

Ref<Button> Button::createWithScaleButton(Vec2 at, std::string_view name, float factor) {
    auto button = create(at, {name});
    Node* pressed = button->getSelectedImage();
    // Anchor and position both go to the middle so that the pressed picture grows evenly: at
    // factor 1.1, one 100 wide gains 5 on either side.
    pressed->setAnchor(kMiddle);
    pressed->setPosition(middleOf(button->item_));
    pressed->setScale(factor);
    return button;
}

bool Button::init(Vec2 at, const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled) {
    setTag(kDefaultTag);
    Node* menu = addChild(engine::create<engine::Menu>());
    item_ = place(menu, MenuItemSpriteEx::create(normal, selected, disabled, [this](auto&) { buttonDown(); }), at);
    return item_ != nullptr;
}

void Button::setTitles(std::string_view normal, std::string_view selected, std::string_view disabled) {
    const auto setOn = [this](Node* image, std::string_view title, TitleTag tag) {
        if (!image) return;
        // The old caption goes first, so an empty title clears it.
        image->removeChildByTag(tag);
        const auto caption = place(image, optionalPicture(title), middleOf(item_), tag).z(1).rotated(item_->rotation());
        if (mirrored_) caption.flipped();
    };
    setOn(getNormalImage(), normal, TitleTag::Normal);
    setOn(getSelectedImage(), selected, TitleTag::Selected);
    setOn(getDisabledImage(), disabled, TitleTag::Disabled);
}

void Button::setDelegate(ButtonDelegate* delegate) {
    // Kept twice: the button uses its own for presses, the item uses the other for the pressed
    // look.
    delegate_ = delegate;
    item_->setDelegate(delegate);
}

void Button::buttonDown() {
    // Read before the action, which may remove the button; no member is touched after the call.
    const bool playsSound = item_->hasClickSound();
    if (onPress_) {
        // A copy, since the action may set another.
        const std::function<void()> action = onPress_;
        action();
    } else if (delegate_) {
        delegate_->onButtondown(this);
    }
    if (playsSound) music().playSoundWithFile("click");
}

void Button::setTint(Color tint) {
    Node::setTint(tint);
    item_->setTint(tint);
}

void Button::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    item_->setOpacity(opacity);
}

}  // namespace oblin
