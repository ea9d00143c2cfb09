/*
 * Shifts each layer against the container's own movement, so that on screen it covers its ratio of
 * the distance. The shift is worked out afresh from the summed positions of the container and its
 * ancestors whenever a layer is added, the container moves or it is visited.
 */
#include "engine/draw/ParallaxNode.h"

namespace oblin::engine {

void ParallaxNode::addLayer(const Ref<Node>& child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    // Adding a child again replaces its old ratio and offset.
    std::erase_if(followers_, [&](const Follower& each) { return each.node.get() == child.get(); });
    addChild(child, z);
    followers_.push_back({child.get(), ratio, offset, child->position()});
    placeFollowers();
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    placeFollowers();
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentWorld) {
    placeFollowers();  // an ancestor may have moved
    Node::visit(renderer, parentWorld);
}

void ParallaxNode::placeFollowers() {
    // Scales are left out, so that zooming an ancestor enlarges the picture without sliding its layers.
    Vec2 travelled;
    for (const Node* node = this; node; node = node->parent()) travelled += node->position();

    // This must come before the loop, which uses the nodes without a check.
    std::erase_if(followers_, [this](const Follower& each) { return !each.node || each.node->parent() != this; });
    for (auto& [node, ratio, offset, placedAt] : followers_) {
        // Whatever moved the child since it was last placed becomes part of its offset.
        offset += node->position() - placedAt;
        // The parent already adds the full distance: after 100 at a ratio of 0.5 the child is set
        // back by 50 and appears to have moved 50.
        node->setPosition(offset + Vec2{travelled.x * (ratio.x - 1), travelled.y * (ratio.y - 1)});
        placedAt = node->position();
    }
}

}  // namespace oblin::engine
