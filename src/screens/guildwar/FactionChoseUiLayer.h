// The guild war's lobby: a card for each war area with its holder and phase, the two help texts, and the way into
// an area's contest screen.
#pragma once

#include <string>
#include <vector>

#include "model/guildwar/GuildWar.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
}

class FactionChoseUiLayer : public BaseGameUILayer {
public:
    static constexpr Size kSize{800, 480};
    enum class Tag { Close = 1, HelpA = 2, HelpB = 3, Areas = 4, Contest = 5 };

    static engine::Ref<FactionChoseUiLayer> create() { return engine::create<FactionChoseUiLayer>(); }
    bool init();

    /// Opens the contest screen of that area over the lobby.
    void onEnterUiLayer(int areaId);
    /// Hides the lobby's title and close button while a contest screen, whose own title and close stand at the
    /// same height, is open over them; shows them again once it closes.
    void showTitle(bool shown);
    /// The lines of the lobby's two help texts.
    static void getTipsFromDB(std::vector<std::string>& linesA, std::vector<std::string>& linesB);

    // The lobby covers the window.
    void setPositionToCenterAnchorZero() override { setPosition({}); }
    void onButtondown(engine::Node* button) override;

    const std::string& ownGuild() const { return ownGuild_; }
    /// Null before the list has come.
    com::tavelin::UiListBox* areas() const { return areas_; }

private:
    // The background, the title bar, the close and help buttons, and the ask for the areas.
    void uiStep();
    void onWarEvent(const NotifyData* event);
    void showAreas(const FactionStatusInfo& list);

    std::string ownGuild_;
    com::tavelin::UiListBox* areas_ = nullptr;
    engine::Node* title_ = nullptr;
    engine::Node* close_ = nullptr;
};

}  // namespace oblin
