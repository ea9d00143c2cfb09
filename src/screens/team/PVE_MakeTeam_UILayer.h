// The team room screen, where up to four players gather for one team instance: the instance and its awards on the
// left, its open rooms in the middle, the player's own room on the right. When the host starts, every member's
// client moves into the team's fight.
#pragma once

#include "model/team/TeamRooms.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class PVE_Middle_Widget;
class PVE_Right_Widget;

class PVE_MakeTeam_UILayer : public BaseGameUILayer {
public:
    enum class Tag { Close = 0 };

    // The fights left come from the room list; the second argument is not used.
    static engine::Ref<PVE_MakeTeam_UILayer> createWithFunctonId(int functionId, int fightsHint,
                                                                 const PVE_AllTeamInfo& rooms);
    bool init(int functionId, const PVE_AllTeamInfo& rooms);

    // Opens the invite panel for the own room.
    void rightWidgetDelegate();
    void onButtondown(Node* button) override;
    void menuCloseCallback(Node* sender) override;

    PVE_Middle_Widget& middle() const { return *middle_; }
    PVE_Right_Widget& right() const { return *right_; }

private:
    void onDispose() override;
    void buildLeftPanel(Node& panel);
    void addAwards(Node& panel);
    Node* addPanel(float x, std::string_view title);

    void onStartAnswered(const int& result);
    void onMonstersArrived();
    void onMapSwitched(const int& result);
    void close();

    int functionId_ = -1;
    std::string name_;
    int level_ = 0;
    std::string award_;
    PVE_AllTeamInfo rooms_;
    PVE_Middle_Widget* middle_ = nullptr;
    PVE_Right_Widget* right_ = nullptr;
    int savedCurrentMap_ = 0;
    int savedPreviousMap_ = 0;
};

}  // namespace oblin
