/*
 * Maps points of the untrimmed picture to texture coordinates and builds quads that leave out the
 * trimmed margin. quad() clips its source to trimmedRect() and asks texCoord() about each corner
 * that remains.
 */
#include "engine/draw/SpriteFrame.h"

namespace oblin::engine {

FramePtr SpriteFrame::create(TexturePtr texture, FrameShape shape) {
    if (!texture) return nullptr;
    if (shape.rect == Rect{} && shape.originalSize == Size{}) shape.rect = {{}, texture->size()};
    if (shape.originalSize == Size{}) shape.originalSize = shape.rect.size();
    return std::make_shared<const SpriteFrame>(SpriteFrame{shape, std::move(texture)});
}

Rect SpriteFrame::trimmedRect() const {
    // With an original of 100 x 80, a rect of 60 x 40 and an offset of (5, -10), the origin is
    // (25, 10).
    return {offset + originalSize.center() - rect.size().center(), rect.size()};
}

Vec2 SpriteFrame::texCoord(Vec2 point) const {
    const Vec2 inside = point - trimmedRect().origin();
    // Texture rows count down from the top while points count up from the bottom, hence
    // rect.height - inside.y.
    const Vec2 texel = rect.origin() + (rotated ? Vec2{inside.y, inside.x} : Vec2{inside.x, rect.height - inside.y});
    const Size size = texture->size();
    return {texel.x / size.width, texel.y / size.height};
}

Quad SpriteFrame::quad(const Rect& source, const Rect& target) const {
    const Rect shown = source.intersection(trimmedRect());
    // This also keeps a source without area from reaching the division below.
    if (shown.width <= 0 || shown.height <= 0) return {};
    const Vec2 stretch{target.width / source.width, target.height / source.height};
    Quad quad = Quad::of(shown);
    for (Corner& corner : quad.corners) {
        const Vec2 inside = corner.position - source.origin();
        corner = {target.origin() + Vec2{inside.x * stretch.x, inside.y * stretch.y}, texCoord(corner.position)};
    }
    return quad;
}

}  // namespace oblin::engine
