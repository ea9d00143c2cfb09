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

    // On one window of ground both fighters stand in the middle of the field, the hero's name high over him: the
    // news runs in the band between the clock and that name.
    float marqueeDrop() const override { return 22; }
};

}  // namespace oblin
