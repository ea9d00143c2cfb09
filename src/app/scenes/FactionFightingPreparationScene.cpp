/*
 * Puts the preparation field and its HUD into one scene, or gives the main game scene when either
 * cannot be added.
 */
#include "app/scenes/FactionFightingPreparationScene.h"

#include "app/scenes/MainGameScene.h"
#include "core/Ladder.h"
#include "core/SceneManager.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/MapCommands.h"
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin {

// A failed init leaves the reference empty. The player is then taken out of the war and put back
// on the previous map, and the protocol switch is posted, all before the main scene is created, so
// that it is built from the restored state.
engine::Ref<engine::Scene> FactionFightingPreparationScene::createOrReturn() {
    if (auto scene = engine::create<FactionFightingPreparationScene>()) return scene;
    CurFacFightingInfo::getInstance()->inWar = false;
    player().currentMapId = player().previousMapId;
    MapCommands::postSwitchCJProtocol();
    return engine::create<MainGameScene>();
}

bool FactionFightingPreparationScene::init() {
    if (!addChild(FactionFightingPreparationFightLayer::create(), ladder::kWorld, kGameLayerTag)) return false;
    // The HUD reads the hero's life from the layer, so it comes second.
    if (!addChild(FactionFightingPreparationFightUiLayer::create(), ladder::kHud, kHudTag)) return false;
    iniExt();
    return true;
}

}  // namespace oblin
