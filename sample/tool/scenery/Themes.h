// The places that can be painted.
#pragma once

#include "scenery/Scene.h"

namespace sample {

struct Theme {
    std::string name;
    Palette colors;
    /// Covers the whole scene; on a map it scrolls slowly.
    void (*distance)(Scene&);
    /// Covers everything below the horizon.
    void (*stage)(Scene&);
};

const std::vector<Theme>& themes();

}  // namespace sample
