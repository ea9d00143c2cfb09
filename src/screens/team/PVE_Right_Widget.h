// The right of the room screen: the player's own room. First a form to open one with a join rule; then its members,
// with inviting, starting and kicking for the host, and inviting and leaving for the others.
#pragma once

#include <array>

#include "model/team/TeamRoster.h"
#include "ui/Screen.h"

namespace oblin {

class PVE_MakeTeam_UILayer;
class PVE_Middle_Widget;
class PVE_RoomInfo_Widget;

namespace com::tavelin {
class UiRadioButton;
}

class PVE_Right_Widget : public Screen<engine::Node> {
public:
    enum class Tag { Create = 100, Start = 101, Invite = 102, Leave = 103 };
    enum class State { Create, Host, Member };
    static constexpr int kNoRoom = -1;

    static engine::Ref<PVE_Right_Widget> createWithContentSize(Size size, int functionId);
    bool init(Size size, int functionId);

    void setMiddleWidget(PVE_Middle_Widget* middle) { middle_ = middle; }
    void setMakeTeamWidget(PVE_MakeTeam_UILayer* screen) { screen_ = screen; }
    int getFunctionId() const { return functionId_; }
    int getRoomId() const { return roomId_; }
    State state() const { return state_; }
    const TeamRoster& getMembersInfo() const { return roster_; }
    // Into CurPveInstInfo, for the fight.
    void saveAllMembersInfo() const;

    void onButtondown(Node* button) override;

private:
    void buildCreateForm();
    void buildRoomWidgets();
    void showState(State state);
    void returnToCreateState();
    void layOutRows();

    void onRoomCreated(const PVEcreateRoomInfo& room);
    void onRoomEntered(const PVEallTeamMembersInfo& room);
    void onRoomSwitched(const PVEallTeamMembersInfo& room);
    void enterRoom(const PVEallTeamMembersInfo& room, State state);
    void onMemberChanged(const PVEupdateMemberInfo& change);
    void onKickedOut();

    void createRoom();
    void invite();
    void start();
    void leave();

    int functionId_ = -1;
    int roomId_ = kNoRoom;
    State state_ = State::Create;
    TeamRoster roster_;
    std::array<PVE_RoomInfo_Widget*, TeamRoster::kSlots> rows_{};
    PVE_Middle_Widget* middle_ = nullptr;
    PVE_MakeTeam_UILayer* screen_ = nullptr;

    std::vector<Node*> createForm_;
    com::tavelin::UiRadioButton* rules_ = nullptr;
    engine::Label* count_ = nullptr;
    Button* invite_ = nullptr;
    Button* start_ = nullptr;
    Button* leave_ = nullptr;
};

}  // namespace oblin
