/*
 * Adds a blinking cursor and tap detection to a wrapping text field. A touch is judged when it is
 * lifted: if it hardly moved and lies in the field, the keyboard opens. didAttach and didDetach
 * then show and hide the cursor. Whatever changes the text or its wrapping here calls moveCursor,
 * so the cursor stays behind the last character.
 */
#include "ui/widgets/CursorTextField.h"

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "ui/layout/Place.h"

namespace oblin {

int findCharCount(std::string_view words, char character) {
    return static_cast<int>(std::ranges::count(words, character));
}

engine::Ref<CursorTextField> CursorTextField::textFieldWithPlaceHolder(std::string_view placeholder,
                                                                       std::string_view fontName, float fontSize) {
    return engine::create<CursorTextField>(placeholder, fontName, fontSize);
}

bool CursorTextField::init(std::string_view placeholder, std::string_view fontName, float fontSize) {
    constexpr float kInputWidth = 400;
    constexpr float kBlinkSeconds = 0.25f;
    if (!TextField::init(placeholder, fontName, fontSize, {kInputWidth, 0}, engine::HAlign::Left)) return false;
    // The blinking runs from the start, even while the cursor is hidden.
    cursor_ = place(this, engine::create<engine::ColorLayer>(kWhite, Size{4, fontSize}))
                  .hidden()
                  .run(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
    // onTouchBegan accepts all touches, so they are left unswallowed for other nodes to use as
    // well.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void CursorTextField::setText(std::string_view words) {
    TextField::setText(words);
    moveCursor();
}

void CursorTextField::setInputWidth(float width) {
    setBox({width, box().size.height});
    moveCursor();
}

Rect CursorTextField::getRect() const {
    // At least one line high, so an empty field can still be tapped: height 0 and line height 24
    // give a range from -12 to 12.
    const float high = std::max(height(), font().lineHeight());
    return {0, -high / 2, box().size.width, high};
}

bool CursorTextField::isInTextField(const engine::Touch& touch) const {
    // Taking off the anchor's offset moves the point to the origin that getRect uses.
    return getRect().contains(toLocal(touch.location) - Vec2{width() * anchor().x, height() * anchor().y});
}

void CursorTextField::onTouchEnded(const engine::Touch& touch) {
    const Vec2 way = touch.location - touch.start;
    // A shift of 0.5 is still a tap, while one of 2 along either axis is a drag.
    if (std::abs(way.x) < 1 && std::abs(way.y) < 1 && isShown() && isInTextField(touch)) openIME();
}

void CursorTextField::didAttach() {
    cursor_->setVisible(true);
    moveCursor();
}

void CursorTextField::didDetach() {
    cursor_->setVisible(false);
}

void CursorTextField::moveCursor() {
    // The cursor is made after the base init, so a call before that finds none.
    if (!cursor_) return;
    // Without characters there is no last one to follow, so the cursor goes to the left edge, one
    // font size below the top.
    if (text().empty() || block().characters.empty()) return cursor_->setPosition({0, height() - fontSize()});
    const engine::PlacedCharacter& last = block().characters.back();
    cursor_->setPosition(last.pen + Vec2{last.advance, -font().descent() / 2});
}

}  // namespace oblin
