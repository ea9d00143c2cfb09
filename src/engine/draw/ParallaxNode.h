// A container whose children follow its movement on screen each at a rate of its own, so that they seem nearer or
// farther.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace oblin::engine {

class ParallaxNode : public Node {
public:
    // A ratio of 1 moves with the container and 0 stands still on screen. The child may also be moved as usual.
    void addLayer(const Ref<Node>& child, int z, Vec2 ratio, Vec2 offset);

    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Affine& parentWorld) override;

private:
    struct Follower {
        Weak<Node> node;
        Vec2 ratio;
        Vec2 offset;
        Vec2 placedAt;
    };

    void placeFollowers();

    std::vector<Follower> followers_;
};

}  // namespace oblin::engine
