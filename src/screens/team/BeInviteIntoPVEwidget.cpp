#include "screens/team/BeInviteIntoPVEwidget.h"

#include "model/login/LoginTopics.h"
#include "net/commands/TeamRoomCommands.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kSize{350, 100};

}  // namespace

bool BeInviteIntoPVEwidget::init(const PVEinvitation& invitation) {
    invitation_ = invitation;
    setSize(kSize);
    place(nineSlice("9905065", kSize), middleOf(this));
    // Another player's name, shown as typed and not shortened.
    const Node* name = place(label(invitation.inviterName, rounded(17, kGreen)), {25, 75}).anchor(kLeftMiddle);
    place(label(text("PVE_INVITE"), rounded(17)), {25 + name->width(), 75}).anchor(kLeftMiddle);
    place(button(kDialogButton, "9805216"), {100, 25}, Tag::Accept);
    place(button(kDialogButton, kCancelCaption), {225, 25}, Tag::Refuse);
    observe(kConnectionLost, [this] { removeFromParent(); });
    return true;
}

// The prompt stays until the HUD has the answer.
void BeInviteIntoPVEwidget::onButtondown(Node* button) {
    if (button->tag() == static_cast<int>(Tag::Accept)) return TeamRoomCommands::postChooseIns(invitation_.functionId);
    stopAllActions();
    removeFromParent();
}

}  // namespace oblin
