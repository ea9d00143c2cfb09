// The HUD of an arena fight: the base HUD with the rival's bar, the award panel at the end, and a way out when the
// server never answers the report.
#pragma once

#include "screens/battle/FightingUILayer.h"

namespace oblin {

class ZXVsLXFightUILayer : public FightingUILayer {
public:
    // After the fight, how long the award panel may keep the player waiting before the exit shows again.
    static constexpr float kAwardPatience = 5;

    bool init();

    // 0 changes nothing, 2 unlocks the controls and any other locks them.
    void setUiButton(int mode);
    void reSetExitBtn();

protected:
    void onTipLayerOK() override;

private:
    void ShowShengLiUi(const NotifyData* payload);
    void watchTheEnd(float dt);

    float waitedForAward_ = 0;
    bool awardShown_ = false;
};

}  // namespace oblin
