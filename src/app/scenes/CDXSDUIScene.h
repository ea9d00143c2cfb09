// The lobby of duels between live players.
#pragma once

#include "app/scenes/ScreenScene.h"
#include "screens/pvp/PVPUILayer.h"

namespace oblin {

class CDXSDUIScene : public ScreenScene {
public:
    static engine::Ref<engine::Scene> create() {
        return engine::create<CDXSDUIScene>(engine::Ref<engine::Node>(PVPUILayer::createPVPUI()),
                                            engine::Tag(PVPUILayer::kTag));
    }
};

}  // namespace oblin
