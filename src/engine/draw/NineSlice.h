// A picture stretched to the node's size with its corners kept as they are. The anchor starts at the centre.
#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Material.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace oblin::engine {

class NineSlice : public Node {
public:
    // `middle` is the part that stretches, from the picture's top left; empty, it is the middle third. An empty size is
    // the picture's own. In a node too small for them, the corners shrink.
    bool init(FramePtr frame, Size size = {}, const Rect& middle = {});
    bool init(std::string_view file, Size size = {}, const Rect& middle = {});

    // Keeps the node's size. Null is ignored.
    void setFrame(FramePtr frame, const Rect& middle = {});
    const FramePtr& frame() const { return frame_; }
    void setShader(const Shader* shader) { material_.shader = shader; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    void slice();

    FramePtr frame_;
    Rect middle_;  // from the bottom left
    Material material_;
    std::array<Quad, 9> quads_{};
    std::optional<Size> slicedFor_;
};

}  // namespace oblin::engine
