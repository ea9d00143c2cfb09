// The scene of the town-demon ladder: the ladder's screen alone, under the marquee.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

class CTownDemonScene : public SceneEx {
public:
    // Fails when the screen cannot be built, for a scene without it would have no way out.
    bool init();
};

}  // namespace oblin
