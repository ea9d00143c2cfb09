// The one shape the renderer draws.
#pragma once

#include "base/Geometry.h"

namespace oblin::engine {

struct Corner {
    Vec2 position;
    Vec2 texCoord;
};

// Any convex four-sided shape; with two corners alike, a triangle.
struct Quad {
    Corner corners[4];  // bottom left, bottom right, top left, top right

    static constexpr Quad of(const Rect& place, const Rect& texCoords = {}) {
        return {{{place.origin(), texCoords.origin()},
                 {{place.right(), place.y}, {texCoords.right(), texCoords.y}},
                 {{place.x, place.top()}, {texCoords.x, texCoords.top()}},
                 {{place.right(), place.top()}, {texCoords.right(), texCoords.top()}}}};
    }

    static constexpr Quad triangle(Corner a, Corner b, Corner c) { return {{a, b, c, c}}; }
};

}  // namespace oblin::engine
