/*
 * Adds the tower's settlements to the fight's HUD, as a layer that init places hidden above the
 * controls. During the fight, damage events are passed on to that layer. A won or lost floor
 * switches the controls off and, if its result is 0, starts the matching settlement. Any other
 * result, or an Unanswered event, brings up the exit instead, and onTipLayerOK then leads back to
 * the tower.
 */
#include "screens/tower/ClimbingTowerFightingUILayer.h"

#include "core/MusicManager.h"
#include "core/SceneManager.h"
#include "model/tower/ClimbingTower.h"
#include "net/NetworkManager.h"
#include "screens/tower/CClimbingTowerAccountsLayer.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"

namespace oblin {
namespace {

using Settlement = CClimbingTowerAccountsLayer::Settlement;

constexpr int kAccountsZ = 20;
constexpr int kRefused = 1;

}  // namespace

bool ClimbingTowerFightingUILayer::init() {
    if (!FightingUILayer::init()) return false;
    accounts_ = place(CClimbingTowerAccountsLayer::create()).z(kAccountsZ).hidden();
    music().preloadEffects("30_113_10_2");
    observe(kTowerHudEvent, &ClimbingTowerFightingUILayer::onNotifyCallback);
    return true;
}

void ClimbingTowerFightingUILayer::onEnter() {
    FightingUILayer::onEnter();
    // Runs this class's override, so the exit starts disabled together with the fight's controls.
    setUITouchEnable(false);
}

void ClimbingTowerFightingUILayer::setUITouchEnable(bool enabled) {
    exitButton().setEnable(enabled);
    FightingUILayer::setUITouchEnable(enabled);
}

void ClimbingTowerFightingUILayer::onNotifyCallback(const NotifyData* event) {
    if (!event) return;
    switch (event->type<TowerHudEvent>()) {
        case TowerHudEvent::DamageDealt:
            if (const int* damage = event->as<int>()) accounts_->addDamage(*damage);
            return;
        case TowerHudEvent::FloorWon:
        case TowerHudEvent::FloorLost:
            if (const auto* account = event->as<ClimbingAccountInfo>())
                onSettlement(*account, event->is(TowerHudEvent::FloorWon));
            return;
        case TowerHudEvent::Unanswered: return leaveByExit();
        case TowerHudEvent::ClimbEnded: return;
    }
}

void ClimbingTowerFightingUILayer::onSettlement(const ClimbingAccountInfo& account, bool won) {
    setVisible(true);
    setUITouchEnable(false);
    if (account.result == 0) {
        // Must come before startAccounts, which is told only the type and not the account.
        accounts_->setAccountsData(account);
        return accounts_->startAccounts(won ? Settlement::Success : Settlement::Fail);
    }
    if (account.result == kRefused) Helper::showTip("Fail res!!");
    leaveByExit();
}

// With no settlement to come, the exit is the way back to the tower.
void ClimbingTowerFightingUILayer::leaveByExit() {
    // After onSettlement has switched everything off, only the exit comes back; the fight's
    // controls stay disabled.
    exitButton().setVisible(true);
    exitButton().setEnable(true);
}

void ClimbingTowerFightingUILayer::onTipLayerOK() {
    network().postClimbingExit();
    scenes().showScene(SceneType::ClimbingTower);
}

}  // namespace oblin
