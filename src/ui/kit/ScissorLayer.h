// Shows its children only inside its own rectangle, as that lay on screen when the node entered or was last placed.
// It does not follow a moving ancestor (set its position again for that), and an inner one ends the outer one's clip.
#pragma once

#include "ui/kit/UiObject.h"

namespace oblin::com::tavelin {

class ScissorLayer : public Node {
public:
    static Ref<ScissorLayer> node() { return engine::create<ScissorLayer>(); }

    void resetScissorRect();
    bool clipsChildren() const override { return true; }

    void setPosition(Vec2 position) override;
    void setAnchor(Vec2 anchor) override;
    void setSize(Size size) override;
    void visit(engine::Renderer& renderer, const Affine& parentWorld) override;

private:
    void onEnter() override { resetScissorRect(); }

    // In world points, so that it stays right when the window is resized.
    Rect clip_;
};

}  // namespace oblin::com::tavelin
