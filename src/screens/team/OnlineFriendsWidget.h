// The invite panel of a team room: the players online, each with a button that invites him into the room.
#pragma once

#include "model/team/TeamRooms.h"
#include "ui/Screen.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

class OnlineFriendsWidget : public ScreenLayer {
public:
    enum class Tag { Close = 0 };

    static engine::Ref<OnlineFriendsWidget> create() { return engine::create<OnlineFriendsWidget>(); }
    bool init();

    // Before the list comes; every row takes them.
    void setFuncId(int functionId) { functionId_ = functionId; }
    void setRoomId(int roomId) { roomId_ = roomId; }
    // Appends a row for each, below those already listed.
    void switchToFriendList(const PVEonlineFriendsListInfo& list);
    int rowCount() const { return list_->getItemCount(); }

    void onButtondown(Node* button) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    kit::UiListBox* list_ = nullptr;
    int functionId_ = -1;
    int roomId_ = -1;
};

}  // namespace oblin
