/*
 * Stacks the team's fight and its HUD, and falls back to the main city when either is missing.
 */
#include "app/scenes/MultiPvEScene.h"

#include "app/scenes/MainGameScene.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/MapCommands.h"
#include "screens/team/MultiPvEFightUILayer.h"
#include "world/battle/MultiPvEFightLayer.h"

namespace oblin {

engine::Ref<engine::Scene> MultiPvEScene::createOrReturn() {
    if (auto scene = engine::create<MultiPvEScene>()) return scene;
    // Must precede the new MainGameScene, which builds its map from the current map id.
    player().currentMapId = player().previousMapId;
    MapCommands::postSwitchCJProtocol();
    return engine::create<MainGameScene>();
}

bool MultiPvEScene::init() {
    // The tag is passed twice, as drawing order and as tag, here and for the HUD.
    auto* battle = addChild(MultiPvEFightLayer::create(), kGameLayerTag, kGameLayerTag);
    if (!battle) return false;
    auto* hud = addChild(engine::create<MultiPvEFightUILayer>(), kHudTag, kHudTag);
    if (!hud) return false;
    battle->setHud(hud);
    iniExt();
    return true;
}

}  // namespace oblin
