// One war area's card in the guild-war lobby: its art, its holder, and either the weekday and hours of its bidding or
// its phase, with a countdown while it bids or takes bets. A tap opens its contest screen.
#pragma once

#include "model/goods/SQLquery.h"
#include "model/guildwar/GuildWar.h"
#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

namespace engine {
class Label;
}
class FactionChoseUiLayer;

class FactionMainItemUiLayer : public Screen<com::tavelin::UiObject> {
public:
    static constexpr Size kSize{231, 314};
    enum class Tag { Highlight = 1, Phase = 4, Time = 5 };

    static engine::Ref<FactionMainItemUiLayer> create(const FactionFightingAreaStatusInfo& area, bool holdsNoArea) {
        return engine::create<FactionMainItemUiLayer>(area, holdsNoArea);
    }
    bool init(const FactionFightingAreaStatusInfo& area, bool holdsNoArea);
    void setParentDelegate(engine::Node* node);

    /// The area's row of the war's table: its art and the weekday and hours of its bidding; empty when it has none.
    static DongTianIconInfo getFactionResInfo(int areaId);
    /// The seconds in the text table's format of hours, minutes and seconds.
    static std::string getStrTimeFromInt(int seconds);

    const FactionFightingAreaStatusInfo& area() const { return area_; }
    float countdown() const { return countdown_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void showOpenTime(const DongTianIconInfo& row);
    void showCurrentStatus();
    // Every frame while the phase counts down.
    void showInfoSchedule(float dt);
    void onRefreshed(const NotifyData* event);

    FactionFightingAreaStatusInfo area_;
    FactionChoseUiLayer* lobby_ = nullptr;
    bool holdsNoArea_ = true;
    float countdown_ = 0;
    engine::Label* phase_ = nullptr;
    engine::Label* time_ = nullptr;
};

}  // namespace oblin
