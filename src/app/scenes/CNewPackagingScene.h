// The scene of a new hero's first fight, which begins under a title card. Its battle is not told of the HUD, so there
// is no countdown: the dramas hand over the controls.
#pragma once

#include "app/scenes/FightingScene.h"

namespace oblin {

class CNewPackagingScene : public FightingScene {
public:
    bool init();

private:
    void gameToCloseDrama() override;
};

}  // namespace oblin
