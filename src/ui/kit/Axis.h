// A widget's direction, so that one rule serves both the upright and the lying kind.
#pragma once

#include "ui/kit/UiObject.h"

namespace oblin::com::tavelin {

struct Axis {
    UiStyleEnum style;

    constexpr bool isVertical() const { return style == UiStyleEnum::Vertical; }
    constexpr float length(Size size) const { return isVertical() ? size.height : size.width; }

    // Plain coordinates, which grow up or to the right.
    constexpr float of(Vec2 point) const { return isVertical() ? point.y : point.x; }
    constexpr Vec2 at(float along, float across = 0) const {
        return isVertical() ? Vec2{across, along} : Vec2{along, across};
    }

    // Depth grows the way rows and pages follow each other: down, or to the right.
    constexpr float depthOf(Vec2 point) const { return isVertical() ? -point.y : point.x; }
    constexpr Vec2 atDepth(float depth) const { return at(isVertical() ? -depth : depth); }
};

}  // namespace oblin::com::tavelin
