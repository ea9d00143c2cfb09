/*
 * Owns a blank texture that paint draws into through the renderer and draw shows as a single quad.
 * Painting does not clear first, so pictures build up. init has to succeed before paint, which
 * uses the texture unchecked.
 */
#include "engine/draw/RenderTexture.h"

#include <array>

#include "engine/draw/Renderer.h"
#include "engine/draw/Texture.h"

namespace oblin::engine {

bool RenderTexture::init(Size size) {
    const Vec2 scale = Renderer::instance().pixelScale();
    // Rounding up keeps one texel to a pixel: 10.3 units at a scale of 2 are 20.6 pixels, so the
    // texture gets 21 and the canvas is 10.5 units.
    const Size pixels{std::ceil(size.width * scale.x), std::ceil(size.height * scale.y)};
    material_.texture = Texture::blank(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    canvas_ = {pixels.width / scale.x, pixels.height / scale.y};
    setAnchor({0.5, 0.5});
    setSize(size);
    return material_.texture != nullptr;
}

void RenderTexture::paint(const std::function<void(Renderer&)>& painter) {
    Renderer& renderer = Renderer::instance();
    renderer.drawInto(*material_.texture, canvas_, [&] { painter(renderer); });
}

void RenderTexture::draw(Renderer& renderer, const Affine& world) {
    renderer.draw(material_, std::array{Quad::of({{}, canvas_}, {0, 0, 1, 1})}, world, tint().withAlpha(opacity()));
}

}  // namespace oblin::engine
