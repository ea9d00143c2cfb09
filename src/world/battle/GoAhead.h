// The move from a cleared section of the map to the next one.
#pragma once

#include "base/Geometry.h"

namespace oblin {

enum class GoType {
    AutoWalk = 0,  // hero and camera are carried there
    Cut = 1,       // the band becomes the new section at once
    FreeWalk = 2,  // the band grows, and the player walks
};

struct GoAhead {
    // How far into the new section the walk leads.
    static constexpr float kMargin = 200;

    int sectionLeft = 0;
    int sectionRight = 0;

    // The band from the start of the move until its end.
    Rect bandMeanwhile(GoType type, Rect band) const;
    // `layerX` is the camera as the layer's position. Always 1 to 1.5 seconds.
    float walkSeconds(float layerX, float heroX, float speed) const;
    float distanceFor(float x) const;
    Vec2 walkTarget(Vec2 from) const;
    bool isReachedBy(Vec2 feet) const { return feet.x >= static_cast<float>(sectionLeft); }
};

}  // namespace oblin
