/*
 * Adds the screen under its tag; without one it fails before iniExt() is reached.
 */
#include "app/scenes/ScreenScene.h"

#include "core/Ladder.h"

namespace oblin {

bool ScreenScene::init(const engine::Ref<engine::Node>& screen, engine::Tag tag) {
    if (!addChild(screen, ladder::kWorld, tag)) return false;
    iniExt();
    return true;
}

}  // namespace oblin
