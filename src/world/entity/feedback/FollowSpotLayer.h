// The spot of light that flies from a slain monster to its killer.
#pragma once

#include "engine/scene/Node.h"

namespace oblin {

class DynamicEntity;

class FollowSpotLayer : public engine::Node {
public:
    // Where it aims, from the target's feet.
    static constexpr Vec2 kChest{0, 70};

    // Null without a target.
    static engine::Ref<FollowSpotLayer> create(DynamicEntity* target);
    bool init(DynamicEntity* target);
    static void preload();

    void setInitAiPostion(Vec2 position) { spot_->setPosition(position); }
    void setInitSpotSpeed(Vec2 velocity);
    void startMoveSpot();

private:
    void updateSpot();
    void onClose();

    engine::Weak<DynamicEntity> target_;
    engine::Node* spot_ = nullptr;
    Vec2 velocity_;
};

}  // namespace oblin
