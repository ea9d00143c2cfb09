/*
 * Keeps the list of open rooms in step with the server's room changes and turns the player's pick
 * into a request to enter or to switch. A row reports its choice through onTeamListDeleget, which
 * stores it until the enter button is pressed. Which request follows depends on the room the
 * player is in already, and that is told from outside through setOldRoomId. A switch passes
 * through a confirmation dialog whose button comes back to the same onButtondown.
 */
#include "screens/team/PVE_Middle_Widget.h"

#include "core/notify/Only.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/team/MaterialTouchWidget.h"
#include "screens/team/PVE_TeamList_ListBoxWidget.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kRowSize{241, TeamRow::kRowHeight};

constexpr ResultTip kInviteTips[] = {
    {0, "PVE_INVITE_ERROR_0"},
    {2204, "PVE_INVITE_ERROR_2204"},
    {2205, "PVE_INVITE_ERROR_2205"},
};

}  // namespace

engine::Ref<PVE_Middle_Widget> PVE_Middle_Widget::createWithContentSize(Size size, int functionId,
                                                                        const PVE_AllTeamInfo& rooms) {
    return engine::create<PVE_Middle_Widget>(size, functionId, rooms);
}

bool PVE_Middle_Widget::init(Size size, int functionId, const PVE_AllTeamInfo& rooms) {
    setSize(size);
    functionId_ = functionId;
    // The captions use the row class's own column positions, so they stay above the columns when
    // those are moved.
    place(label(text("PVE_HOST"), kTeamCaption), {PVE_TeamList_ListBoxWidget::kHostX, 285});
    place(label(text("PVE_ROOM_LIMIT"), kTeamCaption), {PVE_TeamList_ListBoxWidget::kRuleX, 285});
    place(label(text("PVE_NUM"), kTeamCaption), {PVE_TeamList_ListBoxWidget::kCountX, 285});
    list_ = place(kit::UiListBox::createWithSize({243, 212}, kRowSize.height, kit::UiStyleEnum::Vertical), {123, 158});
    list_->setItemAlignment(kit::UiListBox::Alignment::Center);
    place(button(kDialogButton, "9805216"), {123, 27}, Tag::Enter);

    // A failed room list leaves the box empty, but the updates are still requested and observed,
    // so rooms opened later can appear.
    if (rooms.result == 0) {
        for (const PVEteamInfo& room : rooms.rooms) addRow(room, true);
    }
    TeamRoomCommands::postUpdateRoomList();
    observe(kTeamEvent, only(TeamEvent::RoomChanged, this, &PVE_Middle_Widget::onRoomChanged));
    observe(kTeamEvent, only(TeamEvent::InviteAnswered, this, &PVE_Middle_Widget::onInviteAnswered));
    return true;
}

void PVE_Middle_Widget::addRow(const PVEteamInfo& room, bool withTopLine) {
    const auto row = PVE_TeamList_ListBoxWidget::createList(kRowSize, withTopLine);
    row->setRoomId(room.roomId);
    row->setLabHostName(room.hostName);
    row->setLabRoomLimit(room.joinRule);
    row->setLabNum(room.memberCount);
    row->setDelegateMiddleWidget(this);
    list_->addItem(row);
}

// Returns a copy of the row pointers, so a caller can remove a row from the list without upsetting
// its own loop. Items of another type are left out. The pointers do not own the rows and should
// not be kept.
std::vector<PVE_TeamList_ListBoxWidget*> PVE_Middle_Widget::rows() const {
    std::vector<PVE_TeamList_ListBoxWidget*> found;
    for (int index = 0; index < list_->getItemCount(); ++index) {
        if (auto* row = dynamic_cast<PVE_TeamList_ListBoxWidget*>(list_->getItemObjectAtIndex(index))) {
            found.push_back(row);
        }
    }
    return found;
}

void PVE_Middle_Widget::onTeamListDeleget(int roomId) {
    selected_ = roomId;
    // Clears the highlight of every row, the chosen one included; nothing in this method sets it
    // again.
    for (PVE_TeamList_ListBoxWidget* row : rows()) row->setHighlighted(false);
}

void PVE_Middle_Widget::onRoomChanged(const PVEupdateTeamInfo& change) {
    const PVEteamInfo& room = change.room;
    switch (change.operation) {
        // The count is taken before the row is added, so a room opened into an empty list gets the
        // top line and later ones do not.
        case RoomChange::Opened: addRow(room, rowCount() == 0); break;
        case RoomChange::Closed:
            for (PVE_TeamList_ListBoxWidget* row : rows()) {
                if (row->getRoomId() != room.roomId) continue;
                list_->removeItem(row);
                // Leaves the loop at once, since the removed row may be gone and must not be
                // touched again.
                break;
            }
            break;
        case RoomChange::MemberCount:
            for (PVE_TeamList_ListBoxWidget* row : rows()) {
                if (row->getRoomId() == room.roomId) row->setLabNum(room.memberCount);
            }
            break;
        case RoomChange::None: break;
    }
}

void PVE_Middle_Widget::onInviteAnswered(const int& result) {
    showResultTip(result, kInviteTips);
}

// ---- Entering and switching.

void PVE_Middle_Widget::onButtondown(Node* button) {
    MaterialTouchWidget::removeTip();
    // The confirm button of the switch dialog arrives here too, because the dialog is created with
    // this widget as its delegate.
    switch (button->tag()) {
        case static_cast<int>(Tag::Enter): return enterOrSwitch();
        case DialogWidget::kConfirmTag: return switchRoom();
        default: break;
    }
}

void PVE_Middle_Widget::enterOrSwitch() {
    for (PVE_TeamList_ListBoxWidget* row : rows()) row->setHighlighted(false);
    // The order of the tests matters: no choice first, then no room of one's own, then the same
    // room. With choice 7, being in no room enters 7, being in 7 shows a tip, and being in 3 asks
    // about switching.
    if (selected_ == kNoRoom) return showTipOf("PVE_NOT_SELECT_ANY_TEAM");
    if (oldRoom_ == kNoRoom) return TeamRoomCommands::postGoIntoRoom(selected_);
    if (selected_ == oldRoom_) return showTipOf("PVE_CANNOT_SWITCH_TO_OWN_TEAM");
    askToSwitch();
}

void PVE_Middle_Widget::askToSwitch() {
    // The flag is down while the dialog is built and goes up once it is shown, so a confirmation
    // counts for a dialog that has really been put up.
    switchAsked_ = false;
    const auto dialog = DialogWidget::createDialogWidget(this, ButtonType::Two);
    dialog->addTitleContent(text("PVE_DLG_TITLE_SWITCH"));
    dialog->addContent(text("PVE_SWITCH_TO_NEW_ROOM"), kWhite, "Arial", 18);
    dialog->setTag(Tag::SwitchDialog);
    // Over the whole screen, so that the panels beside this one do not cut it.
    Node* screen = parent() && parent()->parent() ? parent()->parent() : this;
    dialog->showDialog(screen);
    switchAsked_ = true;
}

void PVE_Middle_Widget::switchRoom() {
    // Reads and lowers the flag in one step, so a second press on the confirm button sends no
    // second request.
    if (!std::exchange(switchAsked_, false)) return;
    TeamRoomCommands::postSwitchRoom(oldRoom_, selected_);
    // The next switch needs a new pick. The old room is left as it is, since the right widget
    // reports the new one when the server has agreed.
    selected_ = kNoRoom;
}

}  // namespace oblin
