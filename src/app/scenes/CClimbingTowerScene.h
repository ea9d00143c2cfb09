// The climbing tower's lobby: its palaces and the way up.
#pragma once

#include "app/scenes/ScreenScene.h"
#include "screens/tower/CClimbingTowerUILayer.h"

namespace oblin {

class CClimbingTowerScene : public ScreenScene {
public:
    static engine::Ref<engine::Scene> create() { return of<CClimbingTowerUILayer, 0, CClimbingTowerScene>(); }
};

}  // namespace oblin
