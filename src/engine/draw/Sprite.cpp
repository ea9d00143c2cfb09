/*
 * Shows one frame of a texture as a single stored quad. setFrame() puts the frame's texture into
 * the material, takes over its original size and has updateQuad() work out the corners. draw()
 * only submits that quad, so whatever changes the frame or a flip must call updateQuad()
 * afterwards.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"

namespace oblin::engine {

bool Sprite::init() {
    setAnchor({0.5, 0.5});
    return true;
}

bool Sprite::init(FramePtr frame) {
    setFrame(std::move(frame));
    return frame_ && Sprite::init();
}

bool Sprite::init(TexturePtr texture, const Rect& rect) {
    return init(SpriteFrame::create(std::move(texture), {rect}));
}

bool Sprite::init(std::string_view file, const Rect& rect) {
    return init(textures().load(file), rect);
}

void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    material_.texture = frame_ ? frame_->texture : nullptr;
    if (frame_) setSize(frame_->originalSize);
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame counts as upright and untrimmed, so the sprite also takes the size of the
    // rect.
    if (frame_) setFrame(std::make_shared<const SpriteFrame>(SpriteFrame{{rect, false, {}, rect.size()}, texture()}));
}

void Sprite::setFlipX(bool flipped) {
    flipX_ = flipped;
    updateQuad();
}

void Sprite::setFlipY(bool flipped) {
    flipY_ = flipped;
    updateQuad();
}

Vec2 Sprite::mirrored(Vec2 point) const {
    const Size whole = frame_ ? frame_->originalSize : Size{};
    return {flipX_ ? whole.width - point.x : point.x, flipY_ ? whole.height - point.y : point.y};
}

Quad Sprite::quadOf(const Rect& part) const {
    if (!frame_) return {};
    // This corner becomes the lower left one of the source once mirrored. In a picture 100 wide
    // and flipped in x, a part from 10 to 30 has its source start at 100 - 30 = 70.
    const Vec2 corner{flipX_ ? part.right() : part.x, flipY_ ? part.top() : part.y};
    const Rect source{mirrored(corner), part.size()};
    Quad quad = frame_->quad(source, source);
    for (Corner& each : quad.corners) each.position = mirrored(each.position);
    return quad;
}

void Sprite::updateQuad() {
    // The old quad stays behind, but draw() skips it while there is no frame.
    if (!frame_) return;
    // The trimmed picture may overflow the sprite's size, as a sword does its bearer's.
    quad_ = frame_->quad(frame_->trimmedRect(), frame_->trimmedRect());
    for (Corner& each : quad_.corners) each.position = mirrored(each.position);
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (frame_) renderer.draw(material_, {&quad_, 1}, world, tint().withAlpha(opacity()));
}

}  // namespace oblin::engine
