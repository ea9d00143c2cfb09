// A small window that asks for one line of text. It blocks what lies below; its OK tells the delegate, which decides
// whether it closes.
#pragma once

#include <string>
#include <string_view>

#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class UiEditBox;
}

class EditDialog;

class EditDialogDelegate {
public:
    virtual void onEditDlgOK(EditDialog& dialog, const std::string& text) = 0;

protected:
    ~EditDialogDelegate() = default;
};

class EditDialog : public ScreenLayer {
public:
    // Placed by its centre. `limit` is in display units; the OK button's caption is a picture.
    bool init(Vec2 centre, std::string_view title, EditDialogDelegate* delegate, int limit, std::string_view okCaption,
              Size size);

    const std::string& text() const;
    // Takes every touch, so that nothing below answers; its box hears of each.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    EditDialogDelegate* delegate_ = nullptr;
    com::tavelin::UiEditBox* box_ = nullptr;
};

}  // namespace oblin
