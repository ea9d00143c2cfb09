// A node that shows what was drawn into it, at the window's resolution. It starts clear, anchored at its centre.
#pragma once

#include <functional>

#include "engine/draw/Material.h"
#include "engine/scene/Node.h"

namespace oblin::engine {

class RenderTexture : public Node {
public:
    // Fails for an empty size.
    bool init(Size size);

    // Adds to the picture, now. Coordinates are the node's own: `node.visit(renderer, {})` stamps a node where it
    // stands.
    void paint(const std::function<void(Renderer&)>& painter);

    void draw(Renderer& renderer, const Affine& world) override;

private:
    Material material_;
    Size canvas_;  // the size, rounded up to whole pixels
};

}  // namespace oblin::engine
