// The offline arena's lobby: the player's standing, the rivals and the log.
#pragma once

#include "app/scenes/ScreenScene.h"
#include "screens/arena/ArenaOfflineLayer.h"

namespace oblin {

class CJJCUIScene : public ScreenScene {
public:
    static engine::Ref<engine::Scene> create() {
        return of<ArenaOfflineLayer, ArenaOfflineLayer::kScreenTag, CJJCUIScene>();
    }

    // The rivals' names stand where the news would run: it runs in the band between the battle log and the chat.
    float marqueeDrop() const override { return 342; }
};

}  // namespace oblin
