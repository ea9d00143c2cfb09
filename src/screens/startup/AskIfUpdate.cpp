/*
 * Draws the update question once; the owning screen then fills in the words and picks one of two
 * button sets. A press goes straight back to that screen, so the delegate must be set before a
 * button can be pressed.
 */
#include "screens/startup/AskIfUpdate.h"

#include "screens/startup/UpdateResLayer.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr ButtonLook kButton{"100/9901009.png", "100/9901010.png"};
constexpr std::string_view kOk = "100/9805039.png";
constexpr std::string_view kCancel = "100/9805003.png";

}  // namespace

bool AskIfUpdate::init() {
    setSize({305, 167});
    place(picture("100/9905103.png")).anchor(kLeftBottom);
    place(picture("100/9805459.png"), {153, 143});
    content_ = place(label("", regular(17).boxed({276, 265}, HAlign::Left, VAlign::Center)), {153, 95});
    buttons_ = place(engine::create<Group>());
    return true;
}

void AskIfUpdate::setContentString(std::string_view words) {
    content_->setText(words);
}

// The old buttons go first, because one dialog can ask about a package and later about patches,
// and both sets would otherwise lie on each other.
void AskIfUpdate::setOnlyEnsureBtn() {
    buttons_->removeAllChildren();
    place(buttons_, button(kButton, kOk), {153, 32}).onPress([this] { screen_->startDownloadAPK(); });
}

void AskIfUpdate::setEnsureCancelBtns() {
    buttons_->removeAllChildren();
    place(buttons_, button(kButton, kOk), {84, 32}).onPress([this] { screen_->isStartUpdate(true); });
    place(buttons_, button(kButton, kCancel), {222, 32}).onPress([this] { screen_->isStartUpdate(false); });
}

}  // namespace oblin
