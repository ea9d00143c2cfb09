/*
 * Builds the scene from one layer; without it init fails and iniExt is skipped.
 */
#include "app/scenes/CTownDemonScene.h"

#include "core/Ladder.h"
#include "screens/towndemon/CTownDemonUILayer.h"

namespace oblin {

bool CTownDemonScene::init() {
    if (!addChild(CTownDemonUILayer::create(), ladder::kWorld)) return false;
    iniExt();
    return true;
}

}  // namespace oblin
