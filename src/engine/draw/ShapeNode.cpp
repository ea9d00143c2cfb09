/*
 * Hands its polygons to the renderer in the order they were added, so later ones cover earlier
 * ones.
 */
#include "engine/draw/ShapeNode.h"

#include "engine/draw/Renderer.h"

namespace oblin::engine {

void ShapeNode::addRect(const Rect& rect, Color fill) {
    addPolygon({{rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}, fill});
}

void ShapeNode::draw(Renderer& renderer, const Affine& world) {
    for (const auto& [points, fill, borderWidth, border] : polygons_) {
        renderer.fillConvexPolygon(points, world, fill);
        // Drawn after the fill, so that the border lies over it.
        if (borderWidth > 0) renderer.outlinePolygon(points, world, border, borderWidth);
    }
}

}  // namespace oblin::engine
