// Typing: the host's input method talks to one attached delegate at a time.
#pragma once

#include <string_view>

namespace oblin::engine {

// A node that is one should call detachFromInput() when it leaves the stage.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate();

    // False when this delegate may not attach, or the attached one may not detach.
    bool attachToInput();
    // False when it is not attached or may not detach.
    bool detachFromInput();
    bool isAttachedToInput() const;

    virtual bool mayAttach() { return true; }
    virtual void didAttach() {}
    virtual bool mayDetach() { return true; }
    virtual void didDetach() {}
    // UTF-8; Enter arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
};

// The host's side. It shows its keyboard while isActive().
namespace TextInput {

bool isActive();
void insertText(std::string_view text);
void deleteBackward();

}  // namespace TextInput
}  // namespace oblin::engine
