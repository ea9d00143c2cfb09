// The guild's notice, shown and edited. The record changes only when the server has posted the new one.
#pragma once

#include <deque>
#include <string>

#include "ui/Screen.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {

namespace engine {
class Label;
}

class FactionManagerAffichePage : public ScreenLayer, com::tavelin::UiEditBoxDelegator {
public:
    enum Tag { kEditTag = 0, kConfirmTag = 1, kBoxTag = 2, kLabelTag = 3 };
    static constexpr int kLongestNotice = 100;

    // The notice belongs to the host's record of the guild, which outlives the page.
    bool init(std::string* notice);

    // Shown at once when the page has its label already.
    void setAffiche(std::string* notice);
    void onClickEdit();
    void onClickConfirm();
    const engine::Label& notice() const { return *label_; }
    com::tavelin::UiEditBox& box() const { return *box_; }

private:
    void onEnter() override;
    // Exactly one of the two stands at a time.
    void showButton(bool confirm);
    void showNotice(const std::string& text);
    void notifyCenterCallBack(const NotifyData* data);
    void onRequestSet(int result);

    std::string* notice_ = nullptr;
    engine::Label* label_ = nullptr;
    com::tavelin::UiEditBox* box_ = nullptr;
    std::deque<std::string> pending_;
};

}  // namespace oblin
