/*
 * Keeps the two room ids it was made with and posts them, old one first, when the question is
 * confirmed.
 */
#include "screens/team/EnsureSwitchRoom.h"

#include "net/commands/TeamRoomCommands.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kSize{300, 100};
constexpr float kQuestionWidth = 280;

}  // namespace

bool EnsureSwitchRoom::init(int oldRoomId, int newRoomId) {
    oldRoomId_ = oldRoomId;
    newRoomId_ = newRoomId;
    setSize(kSize);
    place(nineSlice("9905079", kSize), middleOf(this));
    place(label(text("PVE_SWITCH_TO_NEW_ROOM"), rounded(17)), {kSize.width / 2, 75}).fit(kQuestionWidth);
    place(button(kDialogButton, kOkCaption), {100, 25}, Tag::Confirm);
    place(button(kDialogButton, kCancelCaption), {200, 25}, Tag::Cancel);
    return true;
}

void EnsureSwitchRoom::onButtondown(Node* button) {
    // Any tag but Confirm merely closes the panel. After a confirmation it closes too, without
    // waiting for the server's answer.
    if (button->tag() == static_cast<int>(Tag::Confirm)) TeamRoomCommands::postSwitchRoom(oldRoomId_, newRoomId_);
    stopAllActions();
    removeFromParent();
}

}  // namespace oblin
