// The scene of a duel between live players in the arena: the fight and its HUD. Once both are up it tells the
// opponent that this side is ready, and the HUD how far the match has come meanwhile. The guild war's duel is the
// same scene in the war's mode.
#pragma once

#include "app/scenes/FightingScene.h"
#include "world/battle/PvpModes.h"

namespace oblin {

class ArenaScene : public FightingScene {
public:
    // A duel that cannot be shown is given up, and the player is back in the lobby.
    static engine::Ref<engine::Scene> createOrLeave();
    bool init(PvpFightMode mode);

    // For every fight between live players, after its layers are up.
    static void startRealTimeFight(PvpFightMode mode);
};

}  // namespace oblin
