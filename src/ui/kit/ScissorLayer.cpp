/*
 * Works out the clip rectangle when the node enters or its position, anchor or size is set, and
 * visit() puts it on the renderer just while the node and its children draw.
 */
#include "ui/kit/ScissorLayer.h"

#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"

namespace oblin::com::tavelin {

void ScissorLayer::resetScissorRect() {
    if (!engine::Stage::instance().runningScene()) return;
    // The lower left corner: a 40x20 node at (100, 100) with a centred anchor gives (80, 90).
    const Vec2 corner = position() - Vec2{anchor().x * width(), anchor().y * height()};
    clip_ = {parent() ? parent()->toWorld(corner) : corner, size()};
}

void ScissorLayer::setPosition(Vec2 position) {
    Node::setPosition(position);
    resetScissorRect();
}

void ScissorLayer::setAnchor(Vec2 anchor) {
    Node::setAnchor(anchor);
    resetScissorRect();
}

void ScissorLayer::setSize(Size size) {
    Node::setSize(size);
    resetScissorRect();
}

void ScissorLayer::visit(engine::Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    renderer.replaceScissor(clip_);
    Node::visit(renderer, parentWorld);
    renderer.replaceScissor(std::nullopt);
}

}  // namespace oblin::com::tavelin
