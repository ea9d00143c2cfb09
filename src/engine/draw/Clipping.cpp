/*
 * Clips by bracketing the normal visit of the children between a push and a pop on the renderer,
 * which must stay paired. Both nodes return before the push when they have nothing to clip.
 */
#include "engine/draw/Clipping.h"

#include "engine/draw/Renderer.h"

namespace oblin::engine {

bool ScissorNode::init(Size size) {
    setSize(size);
    return true;
}

void ScissorNode::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    renderer.pushScissor((parentWorld * transform()).bounds({{}, size()}));
    Node::visit(renderer, parentWorld);
    renderer.popScissor();
}

bool StencilNode::init(const Ref<Node>& stencil, float alphaThreshold) {
    alphaThreshold_ = alphaThreshold;
    setStencil(stencil);
    return true;
}

void StencilNode::setStencil(const Ref<Node>& stencil) {
    if (Node* old = stencil_.get()) old->removeFromParent();
    stencil_ = stencil.get();
    if (!stencil) return;
    // Hidden, so that the normal visit of the children passes it over.
    stencil->setVisible(false);
    addChild(stencil);
}

void StencilNode::visit(Renderer& renderer, const Affine& parentWorld) {
    Node* mask = stencil();
    if (!isVisible() || !mask) return Node::visit(renderer, parentWorld);
    // Shown just for pushMask(), which has to draw it before returning.
    mask->setVisible(true);
    renderer.pushMask([&] { mask->visit(renderer, parentWorld * transform()); }, alphaThreshold_);
    mask->setVisible(false);
    Node::visit(renderer, parentWorld);
    renderer.popMask();
}

}  // namespace oblin::engine
