/*
 * Runs the HUD of a live fight between players from the wait for the opponent to the award panel.
 * The wait ends once, either by the opponent's word, which starts the countdown, or by the timer,
 * which opens the controls directly. resultCame_ keeps both from opening the fight again after a
 * verdict, while resultShown_ makes the verdict handlers ignore what arrives once a panel is up.
 */
#include "screens/battle/PvpFightingUILayer.h"

#include "core/ResourceManager.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/GuildWar.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/PvpCommands.h"
#include "screens/battle/FighterBars.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "ui/Helper.h"
#include "ui/widgets/Button.h"
#include "world/entity/EntityManager.h"
#include "world/entity/EntityTopics.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

// The shared record lives until onDispose() releases it, so do not keep this reference beyond the
// HUD.
ArenaHandleData& verdict() {
    return *ArenaHandleData::getInstance();
}

// A battlefield fight of the guild war: how it ended, and the panel that leads back to the preparation.
ArenaHandleData battlefieldRecord(int result) {
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    // The award panel copies previousMapId into currentMapId when it closes, so this must be set
    // before the panel can be left.
    player().previousMapId = war.areaId;
    ArenaHandleData record;
    record.result = result;
    return record;
}

}  // namespace

bool PvpFightingUILayer::init(PvpFightMode mode) {
    // Set before the base is built, because sendRecord() reads row_ without a null check.
    row_ = &pvpModeRow(mode);
    if (!LiveFightUILayer::init()) return false;
    if (!row_->mayExit) {
        exitButton().setVisible(false);
        exitButton().setEnable(false);
    }

    observe(kHeroAttackSent, &PvpFightingUILayer::onArenaHurt);
    observe(kPvpMatchChanged, &PvpFightingUILayer::onHandlePvpData);
    observe(kGuildWarEvent, &PvpFightingUILayer::notifyCenterCallBack);
    observe(kPvpPeerReadyNow, &PvpFightingUILayer::otherFightReady);
    observe(kPvpWaitForPeer, &PvpFightingUILayer::startWaitOnLayer);
    observe(kPvpWonAlready, &PvpFightingUILayer::successAlready);

    const auto opponents = entities().getEntitysFromType<Player>(EntityType::PvpEnemy);
    // Only the first opponent is announced, and with none on the map nothing is posted.
    if (!opponents.empty()) post(kEnemyPlayerMet, opponents.front()->getEntityInfo());
    return true;
}

void PvpFightingUILayer::onDispose() {
    ArenaHandleData::releaseInstance();
    FightingUILayer::onDispose();
}

void PvpFightingUILayer::sendRecord(const OnlineSyncData& record) const {
    PvpCommands::postSyncOnlinePvpData(record, row_->sync);
}

// ---- Waiting for the opponent.

void PvpFightingUILayer::startWaitOnLayer() {
    Helper::showWaittingOnLayer(this);
    // The timer is not cancelled when the opponent is ready sooner. If he is ready after 4
    // seconds, the call at 10 finds waitingOver_ set and does nothing.
    scheduleOnce(&PvpFightingUILayer::hideWaitOnLayerSchedule, kLongestWait);
}

// He never said he was ready: the fight goes on without the count.
void PvpFightingUILayer::hideWaitOnLayerSchedule() {
    if (waitingOver_) return;
    endWait();
    if (!resultCame_) setUITouchEnable(true);
}

void PvpFightingUILayer::otherFightReady() {
    if (waitingOver_) return;
    endWait();
    if (!resultCame_) startWaitTime();
}

void PvpFightingUILayer::endWait() {
    waitingOver_ = true;
    Helper::hideWaittingOnLayer(this);
}

// ---- The verdict.

void PvpFightingUILayer::successAlready() {
    // From here on a late ready message only ends the wait and starts no countdown.
    resultCame_ = true;
    hideWaitLayer();
    Helper::hideWaittingOnLayer(this);
    verdict().text = text("ONLINE_PVP_OTHER_IS_OFFLINE");
    openPanel(verdict(), PVPAwardUILayer::Arena);
    takeOff(verdict());
}

void PvpFightingUILayer::onHandlePvpData(const ArenaHandleData* record) {
    if (!record || resultShown_) return;
    resultCame_ = true;
    setUITouchEnable(false);
    // Any other result closes the controls and removes the named players but opens no panel.
    // resultShown_ then stays false, so a later win or loss can still open one.
    if (record->result == ArenaHandleData::kLost || record->result == ArenaHandleData::kWon) {
        verdict().text = text(record->result == ArenaHandleData::kWon ? "WIN" : "LOSE");
        openPanel(verdict(), PVPAwardUILayer::Arena);
    }
    takeOff(*record);
}

// The losers that the server names leave the map: the fallen, the one who gave up or lost his line, the absentee.
void PvpFightingUILayer::takeOff(const ArenaHandleData& record) {
    // The ids are looked up among the PvpEnemy entities only, and an empty list removes nobody.
    for (const int id : record.playerIds) entities().removeEntityFromTypeAndID(EntityType::PvpEnemy, id);
}

// A refused victory that came after a defeat is no victory.
void PvpFightingUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event || resultShown_) return;
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    if (event->is(GuildWarEvent::FightWon)) {
        const int* result = event->as<int>();
        // Returns before fightResult is written, so a Lost that was stored earlier stands.
        if (!result || *result != 0) return;
        war.fightResult = GuildWarFightResult::Won;
        openPanel(battlefieldRecord(ArenaHandleData::kWon), PVPAwardUILayer::GuildWar);
    } else if (event->is(GuildWarEvent::FightLost)) {
        war.fightResult = GuildWarFightResult::Lost;
        openPanel(battlefieldRecord(ArenaHandleData::kLost), PVPAwardUILayer::GuildWar);
    }
}

void PvpFightingUILayer::openPanel(const ArenaHandleData& record, int mode) {
    const auto panel = PVPAwardUILayer::createUiByTag(record, mode);
    // Without a panel resultShown_ stays false, and the next verdict may try again.
    if (!panel) return;
    resultShown_ = true;
    addChild(panel, kPanelZ);
}

}  // namespace oblin
