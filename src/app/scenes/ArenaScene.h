// The scene of a duel between live players, in the arena or on a guild war's battlefield: the fight and its HUD. Once
// both are up it tells the opponent that this side is ready, and the HUD how far the match has come meanwhile.
#pragma once

#include "app/scenes/FightingScene.h"
#include "world/battle/PvpModes.h"

namespace oblin {

class ArenaScene : public FightingScene {
public:
    // A duel that cannot be shown is given up, and the player is back in the lobby.
    static engine::Ref<engine::Scene> createOrLeave();
    // A battlefield duel that cannot be shown leaves the player on the battlefield, where the server counts him absent.
    static engine::Ref<engine::Scene> createOrBackToField();
    bool init(PvpFightMode mode);

    // For every fight between live players, after its layers are up.
    static void startRealTimeFight(PvpFightMode mode);
};

}  // namespace oblin
