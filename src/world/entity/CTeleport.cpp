/*
 * Sets up a gate's animation at a map position and works out where a touch counts as meant for it.
 */
#include "world/entity/CTeleport.h"

#include <algorithm>

#include "ui/animation/FrameAnimationUnit.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<CTeleport> CTeleport::createTeleport(int id, Vec2 position, std::string_view animation) {
    return engine::create<CTeleport>(id, position, animation);
}

bool CTeleport::init(int id, Vec2 position, std::string_view animation) {
    setID(id);
    setPosition(position);
    gate_ = place(this, engine::create<FrameAnimationUnit>(kEffectFolder, "tb_900115"), {}, 1)
                .anchor({0.5, 0.15})
                .with([&](FrameAnimationUnit& gate) { gate.playAnimation(animation, false); });
    return true;
}

Rect CTeleport::getTouchRect() const {
    if (!gate_) return {};
    const Rect body = gate_->boundingBox().moved(position());
    const Rect ring = getCollideRect();
    // The smallest rectangle around both. For a gate at (100, 100) the ring spans x 22 to 178 and
    // y 60 to 125; a body spanning 50 to 150 and 80 to 300 makes it {22, 60, 156, 240}.
    const float left = std::min(body.x, ring.x);
    const float bottom = std::min(body.y, ring.y);
    return {left, bottom, std::max(body.right(), ring.right()) - left, std::max(body.top(), ring.top()) - bottom};
}

}  // namespace oblin
