// The HUD of a climb: the fight's controls, its exit, and the settlements that come between the floors.
#pragma once

#include "screens/battle/FightingUILayer.h"

namespace oblin {

class CClimbingTowerAccountsLayer;
struct ClimbingAccountInfo;

class ClimbingTowerFightingUILayer : public FightingUILayer {
public:
    bool init();

    // The exit goes with the controls.
    void setUITouchEnable(bool enabled) override;
    CClimbingTowerAccountsLayer& accounts() const { return *accounts_; }

protected:
    void onEnter() override;
    void onTipLayerOK() override;

private:
    void onNotifyCallback(const NotifyData* event);
    void onSettlement(const ClimbingAccountInfo& account, bool won);
    void leaveByExit();

    CClimbingTowerAccountsLayer* accounts_ = nullptr;
};

}  // namespace oblin
