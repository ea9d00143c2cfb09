// The update screen's question. Its pictures are plain files, because the catalogue has not been read yet.
#pragma once

#include "ui/Screen.h"

namespace oblin {

class UpdateResLayer;

class AskIfUpdate : public ScreenLayer {
public:
    bool init();

    // The screen is this dialog's parent.
    void setUpdateDelegate(UpdateResLayer* screen) { screen_ = screen; }
    void setContentString(std::string_view words);
    // A new package cannot be refused.
    void setOnlyEnsureBtn();
    void setEnsureCancelBtns();

private:
    UpdateResLayer* screen_ = nullptr;
    engine::Label* content_ = nullptr;
    engine::Node* buttons_ = nullptr;
};

}  // namespace oblin
