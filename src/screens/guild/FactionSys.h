// The guild's host: it asks the player's rank, keeps his guild's record, shows one of the guild's screens at a time
// and hands each guild answer on to the screens that read it. Screens never open one another; they ask the host.
#pragma once

#include "model/guild/FactionScreens.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class FactionUILayerBase;

class FactionSys : public BaseGameUILayer {
public:
    bool init();

    void requestGetMyRole();
    void close() { removeFromParent(); }

    FactionRole role() const { return role_; }
    const FactionDetail& detail() const { return detail_; }
    // The screen on show, if any.
    FactionUILayerBase* screen() const;

private:
    void onOpened() override { requestGetMyRole(); }
    void notifyCenterCallBack(const NotifyData* data);
    void onGetMyFactionRole(const FactionRole* role);
    void onGetJoinOrKick(int value);
    void onSwitchDlg(FactionScreen type);

    FactionRole role_ = kNoFaction;
    FactionDetail detail_;
    int pendingAction_ = kOpenScreenOfRole;
    // Only the answer to the host's own question moves it: the guild war asks the rank for itself.
    bool asksRole_ = false;
};

}  // namespace oblin
