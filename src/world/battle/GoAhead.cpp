/*
 * Plans the move into a section from its edges: where the band lies meanwhile, how long the walk
 * takes and where it ends.
 */
#include "world/battle/GoAhead.h"

#include <algorithm>

#include "base/Log.h"

namespace oblin {
namespace {

constexpr float kShortestWalk = 1;
constexpr float kLongestWalk = 1.5f;
constexpr float kOvershoot = 5;

}  // namespace

Rect GoAhead::bandMeanwhile(GoType type, Rect band) const {
    if (type == GoType::Cut) band.x = static_cast<float>(sectionLeft);
    band.width = static_cast<float>(sectionRight) - band.x;
    return band;
}

// With sectionLeft 1000, layerX -400, heroX 700 and speed 400, the camera has 600 to go and the
// hero 500, so the walk takes 500 / 400 = 1.25 seconds.
float GoAhead::walkSeconds(float layerX, float heroX, float speed) const {
    if (speed <= 0) return kLongestWalk;
    const float cameraDistance = static_cast<float>(sectionLeft) + layerX;
    check(cameraDistance > 0, "the camera is already past the next section");
    return std::clamp(std::min(cameraDistance, distanceFor(heroX)) / speed, kShortestWalk, kLongestWalk);
}

float GoAhead::distanceFor(float x) const {
    return std::max(static_cast<float>(sectionLeft) + kMargin - x, 0.f);
}

Vec2 GoAhead::walkTarget(Vec2 from) const {
    return {static_cast<float>(sectionLeft) + kMargin + kOvershoot, from.y};
}

}  // namespace oblin
