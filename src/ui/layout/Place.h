// Puts a node into a parent and adjusts it in the same line:
//
//     name_ = place(card, label(name, bold(17)), {7, 93}).anchor(kLeftMiddle).z(2);
#pragma once

#include <cstdint>
#include <utility>

#include "engine/scene/Node.h"

namespace oblin {

// Anchors are fractions of the node's own size, counted from its lower left corner.
inline constexpr Vec2 kLeftBottom{0, 0};
inline constexpr Vec2 kLeftMiddle{0, 0.5};
inline constexpr Vec2 kLeftTop{0, 1};
inline constexpr Vec2 kMiddleBottom{0.5, 0};
inline constexpr Vec2 kMiddle{0.5, 0.5};
inline constexpr Vec2 kMiddleTop{0.5, 1};
inline constexpr Vec2 kRightBottom{1, 0};
inline constexpr Vec2 kRightMiddle{1, 0.5};
inline constexpr Vec2 kRightTop{1, 1};

// Converts to a plain pointer. Every adjustment passes over a null node.
template <class T>
class Placed {
public:
    // Holds a plain pointer and owns nothing; the node lives on through its parent.
    explicit Placed(T* node) : node_(node) {}

    operator T*() const { return node_; }
    // Has no check for null, unlike the adjustments, so it needs a node that was really placed.
    T* operator->() const { return node_; }
    T* get() const { return node_; }

    Placed z(int order) const {
        // Taking the node as engine::Node reaches the base class's setter even where T hides it
        // behind one of the same name. The other general adjustments do likewise.
        return with([&](engine::Node& node) { node.setZ(order); });
    }
    Placed tag(engine::Tag tag) const {
        return with([&](engine::Node& node) { node.setTag(tag); });
    }
    Placed anchor(Vec2 anchor) const {
        return with([&](engine::Node& node) { node.setAnchor(anchor); });
    }
    // Sets the scale and does not multiply it. fit() ends here too, so when it has to shrink a
    // node it replaces a factor given earlier in the chain: 80 wide with fit(60) ends at 0.75.
    Placed scale(float factor) const { return scale(factor, factor); }
    Placed scale(float x, float y) const {
        return with([&](engine::Node& node) { node.setScale(x, y); });
    }
    Placed rotated(float degrees) const {
        return with([&](engine::Node& node) { node.setRotation(degrees); });
    }
    Placed tint(Color color) const {
        return with([&](engine::Node& node) { node.setTint(color); });
    }
    Placed opacity(std::uint8_t value) const {
        return with([&](engine::Node& node) { node.setOpacity(value); });
    }
    Placed visible(bool shown) const {
        return with([&](engine::Node& node) { node.setVisible(shown); });
    }
    Placed hidden() const { return visible(false); }
    Placed run(engine::ActionPtr action) const {
        return with([&](engine::Node& node) { node.run(action); });
    }
    // Scales down what is wider than that.
    Placed fit(float width) const { return node_ && node_->width() > width ? scale(width / node_->width()) : *this; }

    // For sprites.
    Placed flipped() const {
        // Takes the node as T, since engine::Node need not have this setter. A member of a
        // template is compiled only when used, so a T without it can still be placed; the same
        // goes for the widget adjustments below.
        return with([](T& sprite) { sprite.setFlipX(true); });
    }
    Placed upsideDown() const {
        return with([](T& sprite) { sprite.setFlipY(true); });
    }

    // For buttons and other widgets.
    Placed enabled(bool on) const {
        return with([&](T& widget) { widget.setEnable(on); });
    }
    Placed delegate(auto* listener) const {
        return with([&](T& widget) { widget.setDelegate(listener); });
    }
    Placed onPress(auto action) const {
        // Moving the action out is fine because with() runs the adjustment at most once.
        return with([&](T& button) { button.setOnPress(std::move(action)); });
    }

    // Anything else: .with([](Progress& bar) { bar.setisload(true); })
    Placed with(auto adjust) const {
        // The one null check on which the chained adjustments rely.
        if (node_) adjust(*node_);
        return *this;
    }

private:
    T* node_;
};

template <class T>
Placed<T> place(engine::Node* parent, const engine::Ref<T>& node, Vec2 at = {}) {
    // Without a parent or a node nothing is added, and the empty result turns the rest of the
    // chain into no-ops.
    if (!parent || !node) return Placed<T>(nullptr);
    // The position is set before the node is added, so it enters the parent already in its place.
    static_cast<engine::Node&>(*node).setPosition(at);
    return Placed<T>(parent->addChild(node));
}

template <class T>
Placed<T> place(engine::Node* parent, const engine::Ref<T>& node, Vec2 at, engine::Tag tag) {
    return place(parent, node, at).tag(tag);
}

// The middle of a node, in the coordinates of its children.
inline Vec2 middleOf(const engine::Node* node) {
    // Half the size, as children count from the lower left corner: 80 by 60 gives {40, 30}. The
    // node must not be null.
    return node->size().center();
}

}  // namespace oblin
