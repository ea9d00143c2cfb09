/*
 * Plays a short ripple at a point and then takes its own node off the map; init() fails when the
 * ripple has no frame.
 */
#include "world/entity/CTargetPoint.h"

#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr Frames kRipple{"tb_900158", "900158", 2, 7};

}  // namespace

engine::Ref<CTargetPoint> CTargetPoint::createTargetPoint(Vec2 position) {
    return engine::create<CTargetPoint>(position);
}

bool CTargetPoint::init(Vec2 position) {
    setPosition(position);
    return place(this, effect(kRipple, [this] { removeFromParent(); })).anchor({0.5, 0.2})->frame() != nullptr;
}

}  // namespace oblin
