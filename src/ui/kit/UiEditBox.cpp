/*
 * Keeps the real text in text_ and shows it, its mask or the placeholder through a label. Changes
 * to the text go through setString(), which updates the label and, in a box of several lines,
 * scrolls it. Typing arrives in insertText() and deleteBackward() while the box is attached to the
 * input; onClick() attaches and detaches it, and the background's selected look follows that
 * state.
 */
#include "ui/kit/UiEditBox.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "engine/controls/MenuItem.h"
#include "engine/draw/Clipping.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"

namespace oblin::com::tavelin {

Ref<UiEditBox> UiEditBox::create(const Ref<Node>& background, const Ref<Node>& selectedBackground, int maximumWidth,
                                 int fontSize, int margin) {
    Ref<UiEditBox> box = engine::create<UiEditBox>();
    return box->initWithBg(background, selectedBackground, maximumWidth, fontSize, margin) ? box : nullptr;
}

Ref<UiEditBox> UiEditBox::create(std::string_view file, std::string_view selectedFile, int maximumWidth, int fontSize,
                                 int margin) {
    using engine::Sprite;
    return create(engine::create<Sprite>(file), selectedFile.empty() ? nullptr : engine::create<Sprite>(selectedFile),
                  maximumWidth, fontSize, margin);
}

Ref<UiEditBox> UiEditBox::createMultiEdit(const Ref<Node>& background, int maximumWidth, int fontSize, int margin,
                                          Enter enter) {
    Ref<UiEditBox> box = create(background, nullptr, maximumWidth, fontSize, margin);
    if (!box) return nullptr;
    box->enter_ = enter;
    box->lines_ = box->addChild(engine::create<engine::ScissorNode>(), 1);
    // Moves the label from the box into the clipping node; from here on refreshPos() treats the
    // box as one of several lines.
    box->lines_->addChild(box->label_->detach());
    box->label_->setBox({box->width() - 2 * box->margin_, 0});
    // Anchored at its top left, so the y that refreshPos() sets is the top of the text.
    box->label_->setAnchor({0, 1});
    box->refreshPos();
    return box;
}

bool UiEditBox::initWithBg(const Ref<Node>& background, const Ref<Node>& selectedBackground, int maximumWidth,
                           int fontSize, int margin) {
    if (!background) return false;
    maximumWidth_ = maximumWidth;
    // The half is a whole number: font size 25 gives a margin of 12.
    margin_ = static_cast<float>(margin < 1 ? fontSize / 2 : margin);
    setAnchor({0.5f, 0.5f});
    // Must come before the label is made, since the label's box is measured from the size set
    // here. refreshPos() therefore also runs once without a label.
    setBg(background, selectedBackground);
    // A second call changes the background, limit and margin but keeps the label with its font
    // size.
    if (label_) return true;
    label_ = addChild(engine::create<engine::Label>("", engine::kDefaultFontName, static_cast<float>(fontSize),
                                                    Size{width() - 2 * margin_, height()}, engine::HAlign::Left,
                                                    engine::VAlign::Center),
                      1);
    setColor(kBlack);
    refreshPos();
    return true;
}

void UiEditBox::setBg(const Ref<Node>& background, const Ref<Node>& selectedBackground) {
    removeChild(background_);
    background_ = addChild(engine::create<engine::PictureItem>(background, selectedBackground));
    setSize(background_->size());
}

void UiEditBox::setSize(Size size) {
    UiObject::setSize(size);
    refreshPos();
}

void UiEditBox::refreshPos() {
    if (background_) background_->setPosition(size().center());
    if (!label_) return;
    if (!lines_) return label_->setPosition(size().center());
    lines_->setSize({width() - 2 * margin_, height() - 2 * margin_});
    lines_->setPosition({margin_, margin_});
    // The caret follows the last character: what has grown taller than the box scrolls up out of it, by whole lines.
    const float over = label_->height() - lines_->height();
    const float line = label_->font().lineHeight();
    // In a box with 100 of room, a text 130 high with lines of 24 is 30 over, which rounds up to
    // two lines or 48. The label's top then lies at 148 and its bottom at 18, inside the box.
    const float scrolled = over > 0 && line > 0 ? std::ceil(over / line) * line : 0;
    label_->setPosition({0, lines_->height() + scrolled});
}

void UiEditBox::setString(std::string_view text) {
    text_ = text;
    // The mask has one star per unit of display width, so a character of width 2 shows two. No
    // limit is applied here; insertText() does that.
    label_->setText(text_.empty() ? placeholder_ : password_ ? std::string(utf8::width(text_), '*') : text_);
    if (lines_) refreshPos();
}

void UiEditBox::setPlaceHolder(std::string_view text) {
    placeholder_ = text;
    // Redraws an empty box at once; otherwise the new placeholder waits until the text is emptied.
    if (text_.empty()) setString(text_);
}

void UiEditBox::setColor(Color color) {
    label_->setTint(color);
}

void UiEditBox::select() {
    background_->select();
}

void UiEditBox::unselect() {
    background_->unselect();
}

void UiEditBox::onClick(bool inside) {
    // Nothing to do when the keyboard is already in the wanted state.
    if (inside == isAttachedToInput()) return;
    if (!inside) {
        detachWithIME();
    } else if (attachWithIME()) {
        // Only once the input is attached. The way back is didDetach(), which restores the normal
        // look.
        select();
    }
}

bool UiEditBox::onTouchBegan(const Touch& touch) {
    onClick(containsWorldPoint(touch.location));
    return false;
}

void UiEditBox::insertText(std::string_view text) {
    // When Enter ends the input, what follows the line break is dropped: "ab\ncd" adds "ab" and
    // closes the keyboard.
    const std::size_t lineBreak = enter_ == Enter::BreaksLine ? std::string_view::npos : text.find('\n');
    std::string_view typed = text.substr(0, lineBreak);
    if (maximumWidth_ > 0) {
        const int room = maximumWidth_ - static_cast<int>(utf8::width(text_));
        // setString() may have put in more than the limit, and a negative room would turn into a
        // huge unsigned one.
        typed = utf8::cutToWidth(typed, static_cast<std::size_t>(std::max(room, 0)));
    }
    if (!typed.empty()) setString(text_ + std::string(typed));
    if (lineBreak != std::string_view::npos) detachWithIME();
}

void UiEditBox::deleteBackward() {
    setString(std::string(utf8::withoutLast(text_)));
    // Told last, when the label already shows the placeholder.
    if (text_.empty() && delegator_) delegator_->onEditBoxEmpty(this);
}

}  // namespace oblin::com::tavelin
