// Nodes that show only a part of their children. Clipping does not affect touches.
#pragma once

#include "engine/scene/Node.h"

namespace oblin::engine {

// Clips to its own rectangle, wherever that is on screen when it is drawn.
class ScissorNode : public Node {
public:
    bool init(Size size = {});

    void visit(Renderer& renderer, const Affine& parentWorld) override;
};

// Clips to what its stencil draws. The stencil is a child that never shows, so it moves and runs actions like one.
class StencilNode : public Node {
public:
    // With a threshold below 1 only the stencil's pixels of a greater alpha count, else all that its shapes cover.
    bool init(const Ref<Node>& stencil, float alphaThreshold = 1);

    // Without a stencil nothing is clipped.
    void setStencil(const Ref<Node>& stencil);
    Node* stencil() const { return stencil_.get(); }

    void visit(Renderer& renderer, const Affine& parentWorld) override;

private:
    Weak<Node> stencil_;
    float alphaThreshold_ = 1;
};

}  // namespace oblin::engine
