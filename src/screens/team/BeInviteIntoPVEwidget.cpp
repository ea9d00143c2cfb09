/*
 * Sets the inviter's name and the invitation's words on one line above two buttons. Accepting only
 * posts the request and leaves the panel up, while refusing or a lost connection removes it.
 */
#include "screens/team/BeInviteIntoPVEwidget.h"

#include "model/login/LoginTopics.h"
#include "net/commands/TeamRoomCommands.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kSize{350, 100};
constexpr float kMargin = 25;
constexpr float kLineY = 75;

}  // namespace

bool BeInviteIntoPVEwidget::init(const PVEinvitation& invitation) {
    invitation_ = invitation;
    setSize(kSize);
    place(nineSlice("9905065", kSize), middleOf(this));
    // Another player's name, in what the invitation's words leave of the line.
    auto invites = label(text("PVE_INVITE"), rounded(17));
    // The words are measured first and the name gets the rest: if they take 180, the name has 350
    // - 50 - 180 = 120.
    const float room = kSize.width - 2 * kMargin - invites->width();
    const Node* name =
        place(playerLabel(invitation.inviterName, rounded(17, kGreen), room), {kMargin, kLineY}).anchor(kLeftMiddle);
    // Follows the name's actual width, so a short name leaves no hole in the line.
    place(std::move(invites), {kMargin + name->width(), kLineY}).anchor(kLeftMiddle);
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
