// The middle of the room screen: the open rooms of the instance. The player picks one and enters it, or, when he is
// in a room already, switches to it after a confirmation.
#pragma once

#include "model/team/TeamRooms.h"
#include "ui/Screen.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

class PVE_TeamList_ListBoxWidget;

class PVE_Middle_Widget : public Screen<engine::Node> {
public:
    enum class Tag { Enter = 100, SwitchDialog = 101 };
    static constexpr int kNoRoom = -1;

    static engine::Ref<PVE_Middle_Widget> createWithContentSize(Size size, int functionId,
                                                                const PVE_AllTeamInfo& rooms);
    bool init(Size size, int functionId, const PVE_AllTeamInfo& rooms);

    void setOldRoomId(int roomId) { oldRoom_ = roomId; }
    // A row was chosen.
    void onTeamListDeleget(int roomId);
    int selectedRoom() const { return selected_; }
    int rowCount() const { return list_->getItemCount(); }

    void onButtondown(Node* button) override;

private:
    void addRow(const PVEteamInfo& room, bool withTopLine);
    std::vector<PVE_TeamList_ListBoxWidget*> rows() const;
    void enterOrSwitch();
    void askToSwitch();
    void switchRoom();
    void onRoomChanged(const PVEupdateTeamInfo& change);
    void onInviteAnswered(const int& result);

    kit::UiListBox* list_ = nullptr;
    int functionId_ = -1;
    int oldRoom_ = kNoRoom;
    int selected_ = kNoRoom;
    bool switchAsked_ = false;
};

}  // namespace oblin
