// The scene of a guild-war duel: the live fight of the arena in the war's mode, fought on the battlefield's behalf.
#pragma once

#include "app/scenes/ArenaScene.h"

namespace oblin {

class FactionFightingScene : public ArenaScene {
public:
    // A duel that cannot be shown leaves the player on the battlefield, where the server counts him absent.
    static engine::Ref<engine::Scene> createOrBackToField();
    bool init() { return ArenaScene::init(PvpFightMode::GuildWar); }
};

}  // namespace oblin
