/*
 * Runs two paths after an arena fight. An award event is copied into the shared ArenaHandleData
 * record and a panel is built from it; meanwhile a timer polls the fight layer and brings the exit
 * button back when the fight has ended but no panel has come. awardShown_ joins them: once a panel
 * stands, the poll does nothing more.
 */
#include "screens/arena/ZXVsLXFightUILayer.h"

#include "core/Ladder.h"
#include "model/arena/ArenaOffline.h"
#include "model/pvp/OnlinePvp.h"
#include "screens/battle/FighterBars.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"
#include "world/battle/FightModes.h"
#include "world/battle/ZXVsLXFightLayer.h"

namespace oblin {
namespace {

constexpr int kUnlock = 2;
constexpr int kKeep = 0;
// Over the combo and every other part of the HUD.
constexpr int kAwardPanelZ = ladder::onHost::kTopPanel;
constexpr float kWatchSeconds = 0.25f;

const ZXVsLXFightLayer* arenaFight() {
    // Null when the current layer is of another kind, which watchTheEnd takes as a fight that has
    // not ended.
    return dynamic_cast<const ZXVsLXFightLayer*>(globals().getCurrentBaseGameLayer());
}

}  // namespace

bool ZXVsLXFightUILayer::init() {
    if (!FightingUILayer::init()) return false;
    setUITouchEnable(true);
    bars().showEnemyMonsterBar();
    observe(kArenaFightAwarded, &ZXVsLXFightUILayer::ShowShengLiUi);
    schedule(&ZXVsLXFightUILayer::watchTheEnd, kWatchSeconds);
    return true;
}

void ZXVsLXFightUILayer::setUiButton(int mode) {
    if (mode == kKeep) return;
    const bool unlocked = mode == kUnlock;
    setUITouchEnable(unlocked);
    post(kBattleEvent, NotifyData{BattleEvent::Input, unlocked});
}

void ZXVsLXFightUILayer::reSetExitBtn() {
    exitButton().setVisible(true);
    exitButton().setEnable(true);
}

void ZXVsLXFightUILayer::onTipLayerOK() {
    exitButton().setEnable(false);
    postSwitchBackToCity();
}

void ZXVsLXFightUILayer::ShowShengLiUi(const NotifyData* payload) {
    const auto* award = payload ? payload->as<ArenaFightAward>() : nullptr;
    if (!award) return;
    ArenaHandleData& record = *ArenaHandleData::getInstance();
    record.awardKind = ArenaHandleData::AwardKind::ReputationAndCoin;
    record.result = award->isWin ? ArenaHandleData::kWon : ArenaHandleData::kLost;
    record.text = text(award->isWin ? "WIN" : "LOSE");
    record.awards.clear();
    for (const ArenaStageAward& goods : award->awards) record.awards.try_emplace(goods.goodsId, goods.count);
    // The record must be filled before this, since the panel is made from it. The flag is set only
    // if a panel was really placed; otherwise the poll still leads to the exit.
    if (place(PVPAwardUILayer::createUiByTag(record, PVPAwardUILayer::Arena)).z(kAwardPanelZ)) awardShown_ = true;
}

// A refused or lost report brings no panel: the exit then leaves as it does before the end.
void ZXVsLXFightUILayer::watchTheEnd(float dt) {
    const ZXVsLXFightLayer* fight = arenaFight();
    if (awardShown_ || !fight || !fight->hasEnded()) return;
    // Time counts only from the first poll that finds the fight ended: at 0.25 seconds a poll, 5
    // seconds take about twenty.
    waitedForAward_ += dt;
    if (waitedForAward_ < kAwardPatience) return;
    unschedule(&ZXVsLXFightUILayer::watchTheEnd);
    reSetExitBtn();
}

}  // namespace oblin
