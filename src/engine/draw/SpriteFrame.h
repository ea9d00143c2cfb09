// One picture of a texture.
#pragma once

#include <memory>

#include "base/Geometry.h"
#include "engine/draw/Quad.h"
#include "engine/draw/Texture.h"

namespace oblin::engine {

// Where a picture lies in its texture, and how to put back the transparent margin that packing trimmed off.
struct FrameShape {
    Rect rect;             // from the texture's top left; its size is the upright picture's
    bool rotated = false;  // stored a quarter turn clockwise
    Vec2 offset;           // of the trimmed picture's centre from the original's
    Size originalSize;     // zero stands for the rect's size
};

struct SpriteFrame;
using FramePtr = std::shared_ptr<const SpriteFrame>;

struct SpriteFrame : FrameShape {
    TexturePtr texture;

    // Null without a texture. An empty rect stands for the whole texture.
    static FramePtr create(TexturePtr texture, FrameShape shape = {});

    // The trimmed picture within the original, from the original's bottom left.
    Rect trimmedRect() const;
    // The texture coordinate of a point of the original.
    Vec2 texCoord(Vec2 point) const;
    // Shows the part `source` of the original at `target`. What was trimmed off is left out.
    Quad quad(const Rect& source, const Rect& target) const;
};

}  // namespace oblin::engine
