// The details beside the hero's sheet: his title and sixteen figures, and for the player's own hero two tabs that are
// not open yet.
#pragma once

#include "model/player/PlayerAttributeInfo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class TabButton;

class PlayerDetailAttributeUILayer : public BaseGameUILayer, public TabDelegate {
public:
    enum PageID { Detail = 0, Medicine = 1, Culture = 2 };
    // Every figure but the level is shown this much above what is kept.
    static constexpr int kShownBonus = 2;

    bool init(const PlayerAttributeInfo& info);

    void showPage(int page);
    void onTabButtonDown(unsigned index) override { showPage(static_cast<int>(index)); }

private:
    void onOpened() override;
    void onClosing() override;

    void showPageDetail();
    void showPageMedicine();
    void showPageCulture();
    void onEvent(const NotifyData* event);

    PlayerAttributeInfo info_;
    TabButton* tabs_ = nullptr;
};

}  // namespace oblin
