#include "ui/widgets/TextFieldTTFWithCursor.h"

#include "base/Utf8.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Place.h"

namespace oblin {

bool TextFieldTTFWithCursorDelegate::allowsInsert(engine::TextField& field, std::string_view inserted) {
    auto* widget = dynamic_cast<TextFieldTTFWithCursor*>(field.parent());
    if (!widget) return false;
    widget->addOneCount();
    widget->setIsDirty(true);
    field.setVisible(false);

    const std::size_t limit = widget->getMaxLength() < 0 ? SIZE_MAX : static_cast<std::size_t>(widget->getMaxLength());
    bool allowed = false;
    if (widget->getIsOnlyInputNumbers()) {
        std::string digits = field.text() + std::string(inserted);
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        field.setText(utf8::cutToCount(digits, limit));
    } else if (utf8::count(inserted) > limit) {
        field.setText(utf8::cutToCount(inserted, limit));
    } else {
        allowed = utf8::count(field.text()) + utf8::count(inserted) <= limit;
    }
    widget->showText();
    return allowed;
}

bool TextFieldTTFWithCursorDelegate::allowsDelete(engine::TextField& field, std::string_view) {
    if (auto* widget = dynamic_cast<TextFieldTTFWithCursor*>(field.parent())) {
        widget->subOneCount();
        widget->setIsDirty(true);
        widget->showText();
    }
    return true;
}

engine::Ref<TextFieldTTFWithCursor> TextFieldTTFWithCursor::textFieldWithWidthHeight(float width, float height,
                                                                                     std::string_view fontName,
                                                                                     float fontSize, HAlign alignment) {
    engine::Ref<TextFieldTTFWithCursor> made = engine::create<TextFieldTTFWithCursor>();
    if (made && !made->initWithWidthHeight(width, height, fontName, fontSize, alignment)) made.reset();
    return made;
}

bool TextFieldTTFWithCursor::initWithWidthHeight(float width, float height, std::string_view fontName, float fontSize,
                                                 HAlign alignment) {
    const Size size{width, height};
    const Vec2 topLeft{0, size.height};
    const auto field = engine::create<engine::TextField>("", fontName, fontSize, size, alignment);
    const auto display = label("", TextStyle{fontName, fontSize}.boxed(size, alignment));
    field_ = place(this, field, topLeft, Tag::Field).hidden();
    display_ = place(this, display, topLeft, Tag::Display).z(10).hidden();
    setDelegate(std::make_unique<TextFieldTTFWithCursorDelegate>());
    setAnchor(kLeftTop);
    setSize(size);
    return true;
}

void TextFieldTTFWithCursor::attachWithIME() {
    field_->attachToInput();
    schedule(&TextFieldTTFWithCursor::updateCursor, cursorSeconds_);
    display_->setVisible(true);
}

void TextFieldTTFWithCursor::detachWithIME() {
    field_->detachFromInput();
    unschedule(&TextFieldTTFWithCursor::updateCursor);
    showText();
    if (hidesText_) display_->setVisible(false);
}

void TextFieldTTFWithCursor::updateCursor() {
    // One for all inputs, since only one has the keyboard.
    static bool cursorShown = false;
    cursorShown = !cursorShown;
    showText(cursorShown ? "|" : "");
}

bool TextFieldTTFWithCursor::isClickMe(Vec2 point) const {
    const Vec2 inside = point - position();
    return inside.x > 0 && inside.x < width() && inside.y > 0 && inside.y < height();
}

void TextFieldTTFWithCursor::setString(std::string_view words) {
    field_->setVisible(words.empty());
    field_->setText(words);
    setSize(field_->size());
    showText();
}

void TextFieldTTFWithCursor::showText(std::string_view cursor) {
    std::string shown = cipher_ ? std::string(utf8::count(field_->text()), '*') : field_->text();
    display_->setText(shown.append(cursor));
}

void TextFieldTTFWithCursor::setFontColor(Color color) {
    field_->setTint(color);
    display_->setTint(color);
}

void TextFieldTTFWithCursor::setAnchor(Vec2 anchor) {
    Layer::setAnchor(anchor);
    for (const auto& child : children()) child->setAnchor(anchor);
}

void TextFieldTTFWithCursor::setIsIsNeedToHideTTF(bool hide) {
    hidesText_ = hide;
    if (!hide) display_->setVisible(true);
}

void TextFieldTTFWithCursor::setDelegate(std::unique_ptr<TextFieldTTFWithCursorDelegate> delegate) {
    field_->setDelegate(delegate.get());
    delegate_ = std::move(delegate);
}

}  // namespace oblin
