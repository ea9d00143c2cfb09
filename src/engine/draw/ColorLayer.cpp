/*
 * Draws the layer in its current tint and opacity, either whole or as tiles. An empty list of
 * tiles draws nothing, whereas no list fills the whole.
 */
#include "engine/draw/ColorLayer.h"

#include "engine/draw/Renderer.h"

namespace oblin::engine {

bool ColorLayer::init(Color color, std::optional<Size> size) {
    setTint(color);
    setOpacity(color.a);
    if (size) setSize(*size);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& world) {
    const Color color = tint().withAlpha(opacity());
    if (tiles_) {
        renderer.draw({}, *tiles_, world, color);
    } else {
        renderer.fillRect({{}, size()}, world, color);
    }
}

}  // namespace oblin::engine
