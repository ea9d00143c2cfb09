// The offline arena's duel against a rival's stored copy. A duel that cannot be set up leads back into the lobby.
#pragma once

#include "app/scenes/FightingScene.h"
#include "screens/arena/ZXVsLXFightUILayer.h"
#include "world/battle/ZXVsLXFightLayer.h"

namespace oblin {

class ZXVsLXScene : public FightingScene {
public:
    static engine::Ref<engine::Scene> create() {
        return ofOrBackTo<ZXVsLXFightLayer, ZXVsLXFightUILayer, ZXVsLXScene>(SceneType::OfflineArenaLobby);
    }
};

}  // namespace oblin
