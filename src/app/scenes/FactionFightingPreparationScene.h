// The scene of a guild-war battlefield: the area's map with the members of both guilds, under its HUD.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

class FactionFightingPreparationScene : public SceneEx {
public:
    // A battlefield that cannot be built sends the player back to the city he came from.
    static engine::Ref<engine::Scene> createOrReturn();
    bool init();
};

}  // namespace oblin
