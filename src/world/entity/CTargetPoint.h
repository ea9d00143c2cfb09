// The ripple where the player touched the ground to walk. It removes itself.
#pragma once

#include "world/entity/BaseGameEntity.h"

namespace oblin {

class CTargetPoint : public BaseGameEntity {
public:
    // Null when its frames are missing.
    static engine::Ref<CTargetPoint> createTargetPoint(Vec2 position);
    bool init(Vec2 position);

    bool handleMessage(const Message& /*message*/) override { return false; }
};

}  // namespace oblin
