// A one-line text box. It limits its text by display width, where an ASCII character counts 1 and any other 2.
// It never claims a touch: one that starts inside opens the keyboard, one outside closes it.
#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "ui/kit/UiObject.h"

namespace oblin::engine {
class Label;
class PictureItem;
class ScissorNode;
}  // namespace oblin::engine

namespace oblin::com::tavelin {

class UiEditBoxDelegator {
public:
    virtual ~UiEditBoxDelegator() = default;

    // Backspace has found or left the box empty.
    virtual void onEditBoxEmpty(Node* /*box*/) {}
};

class UiEditBox : public UiObject, public engine::TextInputDelegate {
public:
    // A maximum width below 1 is no limit, a margin below 1 half the font size. Null without a background.
    static Ref<UiEditBox> create(const Ref<Node>& background, const Ref<Node>& selectedBackground, int maximumWidth,
                                 int fontSize, int margin = 0);
    static Ref<UiEditBox> create(std::string_view file, std::string_view selectedFile, int maximumWidth, int fontSize,
                                 int margin = 0);
    // What Enter does in a box of several lines: let go of the keyboard, or begin a new line.
    enum class Enter { EndsInput, BreaksLine };
    // Its text starts at the top and wraps; a text taller than the box shows its last lines, where the caret is.
    static Ref<UiEditBox> createMultiEdit(const Ref<Node>& background, int maximumWidth, int fontSize, int margin = 0,
                                          Enter enter = Enter::EndsInput);
    bool initWithBg(const Ref<Node>& background, const Ref<Node>& selectedBackground, int maximumWidth, int fontSize,
                    int margin);

    // The box takes the background's size.
    void setBg(const Ref<Node>& background, const Ref<Node>& selectedBackground);
    void setSize(Size size) override;
    void refreshPos();
    Rect rect() const { return {{}, size()}; }

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    void setPlaceHolder(std::string_view text);
    // Shows from the next change of the text.
    void setPassword(bool password) { password_ = password; }
    void setColor(Color color);
    // It must outlive the box.
    void setDelegator(UiEditBoxDelegator* delegator) { delegator_ = delegator; }

    void select();
    void unselect();
    void onClick(bool inside);
    virtual bool attachWithIME() { return attachToInput(); }
    virtual bool detachWithIME() { return detachFromInput(); }

    bool onTouchBegan(const Touch& touch) override;
    void insertText(std::string_view text) override;
    void deleteBackward() override;

private:
    void didDetach() override { unselect(); }
    void onExit() override { detachFromInput(); }

    engine::PictureItem* background_ = nullptr;
    engine::Label* label_ = nullptr;
    // Holds the label of a box of several lines, and shows the part that the box has room for.
    engine::ScissorNode* lines_ = nullptr;
    UiEditBoxDelegator* delegator_ = nullptr;
    std::string text_;
    std::string placeholder_;
    int maximumWidth_ = 0;
    float margin_ = 0;
    bool password_ = false;
    Enter enter_ = Enter::EndsInput;
};

}  // namespace oblin::com::tavelin
