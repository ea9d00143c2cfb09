// The scene of a team instance: the team's fight and its HUD.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

class MultiPvEScene : public SceneEx {
public:
    // A fight that cannot be built (its members are unknown) sends the player back to the city he came from.
    static engine::Ref<engine::Scene> createOrReturn();
    bool init();
};

}  // namespace oblin
