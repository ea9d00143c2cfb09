// The town demons' ladder, alone under the marquee.
#pragma once

#include "app/scenes/ScreenScene.h"
#include "screens/towndemon/CTownDemonUILayer.h"

namespace oblin {

class CTownDemonScene : public ScreenScene {
public:
    static engine::Ref<engine::Scene> create() { return of<CTownDemonUILayer, engine::Tag::kNone, CTownDemonScene>(); }
};

}  // namespace oblin
