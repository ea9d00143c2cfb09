/*
 * Builds the duel, or, when its init() fails, whatever scene backTo() finds for the preparation
 * lobby.
 */
#include "app/scenes/FactionFightingScene.h"

namespace oblin {

engine::Ref<engine::Scene> FactionFightingScene::createOrBackToField() {
    if (auto scene = engine::create<FactionFightingScene>()) return scene;
    return backTo(SceneType::GuildWarPreparation);
}

}  // namespace oblin
