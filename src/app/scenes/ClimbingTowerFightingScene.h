// A floor of the climbing tower: its fight against the clock and the HUD that counts the floors.
#pragma once

#include "app/scenes/FightingScene.h"
#include "screens/tower/ClimbingTowerFightingUILayer.h"
#include "world/battle/ClimbingTowerFightingLayer.h"

namespace oblin {

class ClimbingTowerFightingScene : public FightingScene {
public:
    static engine::Ref<engine::Scene> create() {
        return of<ClimbingTowerFightingLayer, ClimbingTowerFightingUILayer, ClimbingTowerFightingScene>();
    }
};

}  // namespace oblin
