// A developer's layout editor for the device: it outlines a node's children and lets a finger or its pads move them.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/Layer.h"
#include "ui/kit/UiObject.h"

namespace oblin::com::tavelin {

class LayoutAssistant : public engine::Layer {
public:
    static constexpr int kAboveAll = std::numeric_limits<int>::max();

    // A deep one also offers the children's children.
    static Ref<LayoutAssistant> assistantWithLayer(Node* root, bool deep);
    // Without a parent, on the running scene.
    static Ref<LayoutAssistant> create(Node* root, Node* parent, bool deep, int z);
    bool init(Node* root, bool deep);

    // Offers the node's visible children that are smaller than the screen.
    void addUILayer(Node* layer);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void draw(engine::Renderer& renderer, const Affine& world) override;

private:
    enum class Pad { Left, Up, Right, Down, MoveAssistant, NextNode, Close };

    void update(float dt) override;
    void pressPad(Pad pad);
    void selectNext();
    void nudge();

    std::vector<Weak<Node>> layers_;
    std::vector<Weak<Node>> nodes_;
    Weak<Node> selected_;
    Weak<Node> dragged_;
    std::optional<Pad> pressedPad_;
    Vec2 repeatStep_;
    float sinceRepeat_ = 0;
    bool deep_ = false;
};

}  // namespace oblin::com::tavelin
