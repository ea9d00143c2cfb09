#include "world/entity/CTeleport.h"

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

}  // namespace oblin
