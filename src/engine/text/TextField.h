// A label that can be typed into. It shows its placeholder while it is empty.
#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"

namespace oblin::engine {

class TextField;

// Is asked before each change that typing would make.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool allowsAttach(TextField&) { return true; }
    virtual bool allowsDetach(TextField&) { return true; }
    // The text is not empty and holds no "\n".
    virtual bool allowsInsert(TextField&, std::string_view /*text*/) { return true; }
    virtual bool allowsDelete(TextField&, std::string_view /*lastCharacter*/) { return true; }
    // Enter detaches the field, unless the delegate takes it.
    virtual bool takesEnter(TextField&) { return false; }
};

class TextField : public Label, public TextInputDelegate {
public:
    bool init(std::string_view placeholder, std::string_view fontName, float fontSize, Size box = {},
              HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

    // What was typed, never the placeholder. Setting it does not ask the delegate.
    void setText(std::string_view text) override;
    const std::string& text() const override { return typed_; }
    int characterCount() const;

    void setPlaceholder(std::string_view placeholder);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholderColor(Color color) { placeholderColor_ = color; }

    // The delegate must last as long as the field: its parent, say, or the field itself.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* delegate() const { return delegate_; }

    bool mayAttach() override;
    bool mayDetach() override;
    // Whatever follows a "\n" is dropped.
    void insertText(std::string_view text) override;
    void deleteBackward() override;

protected:
    // Lets go of the keyboard, so an override must call it.
    void onExit() override { letGo(); }
    Color textColor() const override { return typed_.empty() ? placeholderColor_ : tint(); }

private:
    void letGo();
    void refresh() { show(typed_.empty() ? placeholder_ : typed_); }

    std::string typed_;
    std::string placeholder_;
    Color placeholderColor_{127, 127, 127};
    TextFieldDelegate* delegate_ = nullptr;
};

}  // namespace oblin::engine
