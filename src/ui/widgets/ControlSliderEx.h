// A slider that keeps its look while it is disabled.
#pragma once

#include "engine/controls/Slider.h"

namespace oblin {

class ControlSliderEx : public engine::Slider {
public:
    using SpriteRef = engine::Ref<engine::Sprite>;

    static engine::Ref<ControlSliderEx> create(const SpriteRef& track, const SpriteRef& filling,
                                               const SpriteRef& thumb) {
        return engine::create<ControlSliderEx>(track, filling, thumb);
    }

    void setEnabled(bool enabled) override { setTakesTouches(enabled); }
};

}  // namespace oblin
