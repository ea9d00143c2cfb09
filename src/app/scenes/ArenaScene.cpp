#include "app/scenes/ArenaScene.h"

#include "app/scenes/CDXSDUIScene.h"
#include "net/commands/PvpCommands.h"
#include "screens/battle/PvpFightingUILayer.h"
#include "world/battle/PvpFightingGameLayer.h"

namespace oblin {

engine::Ref<engine::Scene> ArenaScene::createOrLeave() {
    if (auto scene = engine::create<ArenaScene>(PvpFightMode::OnlinePvp)) return scene;
    PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep::LeaveFight);
    postSwitchBackToCity();
    return CDXSDUIScene::create();
}

bool ArenaScene::init(PvpFightMode mode) {
    // The HUD is built for the fighters of the battle.
    engine::Ref<FightingGameLayer> battle = PvpFightingGameLayer::createPvpFightingGameLayer(mode);
    if (!battle || !addBattleAndHud(battle, PvpFightingUILayer::create(mode))) return false;
    startRealTimeFight(mode);
    iniExt();
    return true;
}

// Exactly one word for the HUD. A loss decided before the scene was built (he came too late) is shown as if the
// server's word came now; otherwise the HUD would wait for a result that has come already.
void ArenaScene::startRealTimeFight(PvpFightMode mode) {
    OnlineSyncData ready;
    ready.x = OnlineSyncData::kReadyMarker;
    PvpCommands::postSyncOnlinePvpData(ready, pvpModeRow(mode).sync);
    switch (globals().pvpMatchResult) {
        case PvpMatchResult::Lost: return post(kPvpMatchChanged, *ArenaHandleData::getInstance());
        case PvpMatchResult::Won: return post(kPvpWonAlready);
        case PvpMatchResult::None: return post(globals().pvpPeerReady ? kPvpPeerReadyNow : kPvpWaitForPeer);
    }
}

}  // namespace oblin
