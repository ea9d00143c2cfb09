/*
 * Keeps a list of nodes and changes their positions from touches. init() fills the list and turns
 * on touches and updates. onTouchBegan() then decides what the touch does: a pad sets repeatStep_,
 * which update() applies again and again, while a touch elsewhere sets dragged_, which
 * onTouchMoved() shifts. onTouchEnded() clears both but keeps selected_, so the next pad press
 * works on the same node. Nodes are held weakly and may die at any time, so test each one before
 * use.
 */
#include "ui/kit/LayoutAssistant.h"

#include "engine/scene/Stage.h"
#include "ui/kit/UiHelper.h"

namespace oblin::com::tavelin {
namespace {

constexpr int kTouchPriority = -499;
constexpr float kRepeatSeconds = 0.2f;

// In the order of Pad.
constexpr struct {
    // In the assistant's own coordinates. A pad without a step gets a zero one, so holding it
    // moves nothing.
    Rect area;
    Vec2 step;
} kPads[] = {
    {{100, 100, 40, 30}, {-1, 0}}, {{140, 130, 30, 40}, {0, 1}}, {{170, 100, 40, 30}, {1, 0}},
    {{140, 60, 30, 40}, {0, -1}},  {{140, 100, 30, 30}},         {{140, 170, 30, 30}},
    {{140, 30, 30, 30}},
};

}  // namespace

Ref<LayoutAssistant> LayoutAssistant::assistantWithLayer(Node* root, bool deep) {
    return engine::create<LayoutAssistant>(root, deep);
}

Ref<LayoutAssistant> LayoutAssistant::create(Node* root, Node* parent, bool deep, int z) {
    Ref<LayoutAssistant> assistant = assistantWithLayer(root, deep);
    if (Node* host = parent ? parent : engine::Stage::instance().runningScene()) host->addChild(assistant, z);
    return assistant;
}

bool LayoutAssistant::init(Node* root, bool deep) {
    if (!root) return false;
    // Set before addUILayer(), which reads it to decide whether to go deeper.
    deep_ = deep;
    addUILayer(root);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// A layer is walked once: calling again with the same node returns early and does not pick up
// children added since. Being smaller in one direction is enough, so on a 960x640 screen a 960x100
// bar is listed and a 960x640 backdrop is not, though a deep walk still goes into the backdrop. A
// hidden child is skipped with all below it.
void LayoutAssistant::addUILayer(Node* layer) {
    if (!layer || std::ranges::count(layers_, layer, &Weak<Node>::get)) return;
    layers_.emplace_back(layer);
    const Size screen = visibleSize();
    for (const Ref<Node>& child : layer->children()) {
        if (!child->isVisible()) continue;
        if (child->width() < screen.width || child->height() < screen.height) nodes_.emplace_back(child);
        if (deep_) addUILayer(child);
    }
}

bool LayoutAssistant::onTouchBegan(const Touch& touch) {
    repeatStep_ = {};
    const auto* pad = std::ranges::find_if(
        kPads, [&](const auto& candidate) { return candidate.area.contains(toLocal(touch.location)); });
    if (pad != std::end(kPads)) {
        // Must come before pressPad(), whose first nudge() already uses the step.
        repeatStep_ = pad->step;
        pressPad(static_cast<Pad>(pad - kPads));
        return true;
    }
    const auto hit = std::ranges::find_if(nodes_, [&](const Weak<Node>& node) {
        return node && node->isVisible() && node->worldBox().contains(touch.location);
    });
    // A touch that hits no node keeps the old selection and drags it, so a tiny node can be moved
    // from anywhere off the pads. Where nodes overlap, the one listed first wins.
    if (hit != nodes_.end()) selected_ = *hit;
    dragged_ = selected_;
    return true;
}

void LayoutAssistant::pressPad(Pad pad) {
    pressedPad_ = pad;
    switch (pad) {
        case Pad::MoveAssistant: dragged_ = this; break;
        case Pad::NextNode: selectNext(); break;
        // This may drop the last reference to the assistant, so use no member after it.
        case Pad::Close: removeFromParent(); break;
        default: nudge();
    }
}

void LayoutAssistant::selectNext() {
    std::erase_if(nodes_, [](const Weak<Node>& node) { return !node; });
    if (nodes_.empty()) return;
    const auto current = std::ranges::find(nodes_, selected_.get(), &Weak<Node>::get);
    // The distance to the end is 0 when nothing is selected and 1 at the last node, and both wrap
    // to the front. With three nodes, index 1 gives 2 and moves on to index 2. Dead nodes go
    // first, or an empty selection would match one of them.
    selected_ = nodes_.end() - current > 1 ? *std::next(current) : nodes_.front();
}

void LayoutAssistant::nudge() {
    if (selected_) selected_->setPosition(selected_->position() + repeatStep_);
}

void LayoutAssistant::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(dragged_->position() + touch.delta());
}

void LayoutAssistant::onTouchEnded(const Touch&) {
    pressedPad_.reset();
    dragged_.reset();
    repeatStep_ = {};
}

void LayoutAssistant::update(float dt) {
    // The remainder is carried over: from zero, a frame of 0.5 s nudges twice and leaves 0.1 s.
    // The clock also runs while no pad is held, when the step is zero.
    for (sinceRepeat_ += dt; sinceRepeat_ >= kRepeatSeconds; sinceRepeat_ -= kRepeatSeconds) nudge();
}

void LayoutAssistant::draw(engine::Renderer& renderer, const Affine& world) {
    for (const auto& pad : kPads) {
        const bool pressed = pressedPad_ == static_cast<Pad>(&pad - kPads);
        UiHelper::drawOutline(renderer, pad.area, world, pressed ? kRed : kGreen);
    }
    // worldBox() is already in world coordinates, so these outlines get an empty transform, unlike
    // the pads.
    for (const Weak<Node>& node : nodes_) {
        if (node)
            UiHelper::drawOutline(renderer, node->worldBox(), {}, node.get() == selected_.get() ? kBlue : kYellow);
    }
}

}  // namespace oblin::com::tavelin
