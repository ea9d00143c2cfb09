// A node that draws convex polygons, filled, outlined or both.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace oblin::engine {

class ShapeNode : public Node {
public:
    struct Polygon {
        std::vector<Vec2> points;
        Color fill = kWhite;
        float borderWidth = 0;
        Color border = kWhite;
    };

    void addPolygon(Polygon polygon) { polygons_.push_back(std::move(polygon)); }
    void addRect(const Rect& rect, Color fill = kWhite);
    void clear() { polygons_.clear(); }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::vector<Polygon> polygons_;
};

}  // namespace oblin::engine
