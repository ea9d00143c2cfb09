/*
 * Keeps what was typed apart from what the label shows. Typing arrives through `insertText` and
 * `deleteBackward`, which ask the delegate and then call `setText`; that stores the text and shows
 * it, or the placeholder when it is empty.
 */
#include "engine/text/TextField.h"

#include <utility>

#include "base/Utf8.h"

namespace oblin::engine {

bool TextField::init(std::string_view placeholder, std::string_view fontName, float fontSize, Size box,
                     HAlign horizontal, VAlign vertical) {
    placeholder_ = placeholder;
    whenDisposed([this] { letGo(); });
    return Label::init(placeholder, fontName, fontSize, box, horizontal, vertical);
}

void TextField::setText(std::string_view text) {
    typed_ = text;
    refresh();
}

int TextField::characterCount() const {
    return static_cast<int>(utf8::count(typed_));
}

void TextField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

bool TextField::mayAttach() {
    return !isDisposed() && (!delegate_ || delegate_->allowsAttach(*this));
}

bool TextField::mayDetach() {
    return !delegate_ || delegate_->allowsDetach(*this);
}

void TextField::insertText(std::string_view text) {
    // Without a "\n" `find` gives `npos` and the whole text is taken. For "ab\ncd" the line is
    // "ab" and `entered` is true; Enter counts even if the delegate refuses the line.
    const std::string line(text.substr(0, text.find('\n')));
    const bool entered = line.size() < text.size();
    if (!line.empty() && (!delegate_ || delegate_->allowsInsert(*this, line))) setText(typed_ + line);
    if (entered && !(delegate_ && delegate_->takesEnter(*this))) detachFromInput();
}

void TextField::deleteBackward() {
    if (typed_.empty()) return;
    // A copy, because `setText` overwrites `typed_`. The part after it is the last character with
    // all its bytes.
    const std::string kept(utf8::withoutLast(typed_));
    if (!delegate_ || delegate_->allowsDelete(*this, typed_.substr(kept.size()))) setText(kept);
}

// A field that is gone must not keep the keyboard, so its delegate has no say.
void TextField::letGo() {
    // With no delegate `mayDetach` answers true. It is put back afterwards, so a field that only
    // left the scene still has it.
    TextFieldDelegate* delegate = std::exchange(delegate_, nullptr);
    detachFromInput();
    delegate_ = delegate;
}

}  // namespace oblin::engine
