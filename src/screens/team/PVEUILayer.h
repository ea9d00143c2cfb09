// The team-instance lobby: the player picks one of the team instances, sees its story, awards and the fights he has
// left today, and makes a team for it, which opens the room screen.
#pragma once

#include <map>

#include "screens/team/PVE_Touch_Image.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

struct PVEinstanceListInfo;
struct PVE_AllTeamInfo;

class PVEUILayer : public BaseGameUILayer, public ButtonWidgetDelegate {
public:
    enum class Tag { Close = 100, MakeTeam = 101 };

    static engine::Ref<PVEUILayer> create() { return engine::create<PVEUILayer>(); }
    bool init();

    void onBtnWgdDelegate(int functionId) override;
    void onButtondown(Node* button) override;
    void menuCloseCallback(Node*) override { onMyClose(); }
    void onMyClose();
    void onMakeTeam();

    int selectedFunctionId() const { return selected_; }
    const std::string& shownFightsLeft() const;

private:
    void onDispose() override;
    void uiSetup();
    void onInstanceList(const PVEinstanceListInfo& list);
    void onInstanceChosen(const PVE_AllTeamInfo& rooms);

    PVE_Touch_Image* page_ = nullptr;
    Button* makeTeam_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* awardCaption_ = nullptr;
    engine::Label* award_ = nullptr;
    engine::Label* fightsLeft_ = nullptr;
    std::map<int, int> fightsLeftById_;
    int selected_ = PVE_Touch_Image::kNoInstance;
};

}  // namespace oblin
