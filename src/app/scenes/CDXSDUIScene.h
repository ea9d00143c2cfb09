// The lobby of duels between live players.
#pragma once

#include "app/scenes/ScreenScene.h"
#include "screens/pvp/PVPUILayer.h"

namespace oblin {

class CDXSDUIScene : public ScreenScene {
public:
    static engine::Ref<engine::Scene> create() { return of<PVPUILayer, PVPUILayer::kTag, CDXSDUIScene>(); }
};

}  // namespace oblin
