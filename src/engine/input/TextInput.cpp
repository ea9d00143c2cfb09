/*
 * One pointer names the delegate that receives typing; the host's calls go through it and are
 * dropped while it is null.
 */
#include "engine/input/TextInput.h"

namespace oblin::engine {
namespace {

TextInputDelegate* attached = nullptr;

}  // namespace

TextInputDelegate::~TextInputDelegate() {
    if (attached == this) attached = nullptr;
}

bool TextInputDelegate::attachToInput() {
    if (attached == this) return true;
    // The newcomer is asked first, so its own refusal leaves the present delegate attached.
    if (!mayAttach() || (attached && !attached->detachFromInput())) return false;
    attached = this;
    didAttach();
    return true;
}

bool TextInputDelegate::detachFromInput() {
    if (attached != this || !mayDetach()) return false;
    // Cleared before the callback, so that didDetach() already finds this delegate detached and
    // may attach another.
    attached = nullptr;
    didDetach();
    return true;
}

bool TextInputDelegate::isAttachedToInput() const {
    return attached == this;
}

bool TextInput::isActive() {
    return attached != nullptr;
}

void TextInput::insertText(std::string_view text) {
    if (attached && !text.empty()) attached->insertText(text);
}

void TextInput::deleteBackward() {
    if (attached) attached->deleteBackward();
}

}  // namespace oblin::engine
