// The small modal window for one piece of good news: a new function, skill or piece of equipment, a gift bag, a pet
// card, the online-time award, or the hint on getting stronger.
#pragma once

#include "screens/common/ScreenRoles.h"
#include "screens/common/Screens.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

struct PopUpNews;

class COpenFuncUILayer : public BaseGameUILayer, public PopUpWindow {
public:
    bool init(const COpenFuncStruct& entry);
    bool init(const GoodsPopUpArgs& goods);
    bool init(const OnlineAwardPopUpArgs& award);
    // The hint on getting stronger.
    bool init();

    PopupKind kind() const { return kind_; }
    int announcedId() const override { return id_; }
    std::string getIconID() const override { return iconId_; }
    void removeIcon() override;
    void setIconVisible(bool shown);

private:
    bool build(PopupKind kind, const PopUpNews& news);
    void buildButtons();
    void buildTexts(const PopUpNews& news);
    void buildIcon(std::string_view pictureName);

    void onButtondown(engine::Node* button) override;
    void onClosed() override;

    bool isActiveSkill() const { return kind_ == PopupKind::Skill && !passive_; }

    engine::Node* panel_ = nullptr;
    std::string iconId_;
    PopupKind kind_ = PopupKind::Function;
    int id_ = -1;  // of the function or the goods
    int skillId_ = -1;
    int bagGrid_ = -1;
    bool passive_ = false;
};

void registerPopUpScreens();

}  // namespace oblin
