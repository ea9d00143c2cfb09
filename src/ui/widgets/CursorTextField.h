// An input for longer texts, which wrap at its width. A tap on it opens the keyboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextField.h"

namespace oblin {

int findCharCount(std::string_view words, char character);

class CursorTextField : public engine::TextField {
public:
    static engine::Ref<CursorTextField> textFieldWithPlaceHolder(std::string_view placeholder,
                                                                 std::string_view fontName, float fontSize);
    bool init(std::string_view placeholder, std::string_view fontName, float fontSize);

    void setInpuntText(std::string_view words) { setText(words); }
    const std::string& getInputText() const { return text(); }
    void setText(std::string_view words) override;
    // The lines that line breaks make, without those that wrapping adds.
    int lineCount() const { return findCharCount(text(), '\n') + 1; }
    void setInputWidth(float width);

    // Where a tap counts, measured from the anchor.
    Rect getRect() const;
    bool isInTextField(const engine::Touch& touch) const;
    void openIME() { attachToInput(); }
    void closeIME() { detachFromInput(); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    void didAttach() override;
    void didDetach() override;

private:
    void moveCursor();

    Node* cursor_ = nullptr;
};

}  // namespace oblin
