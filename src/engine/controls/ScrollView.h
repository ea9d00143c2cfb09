// A window onto a larger container that a finger drags and flings. It does not swallow touches.
#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace oblin::engine {

class ScrollView;

// Held as a plain pointer: it is the view's own parent or screen.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // On every change of the offset.
    virtual void onScrolled(ScrollView&) {}
    // Once after each drag, when the fling and the spring back have ended too.
    virtual void onCameToRest(ScrollView&) {}
};

// The node's size is the window's. The offset is the container's position in it.
class ScrollView : public Layer {
public:
    bool clipsChildren() const override { return true; }
    enum class Direction { Horizontal, Vertical, Both };
    // A finger that stays within this of where it came down is a tap.
    static constexpr float kDragThreshold = 8;

    bool init(Size view, const Ref<Node>& container = {});

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(Direction direction) { direction_ = direction; }
    // Whether the container can be pulled beyond its ends, from where it springs back. True by default.
    void setBounces(bool bounces) { bounces_ = bounces; }

    Node& container() const { return *container_; }
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size) { container_->setSize(size); }

    Vec2 offset() const { return container_->position(); }
    // Both end a fling.
    void setOffset(Vec2 offset);
    void glideTo(Vec2 offset, float seconds = 0.15f);
    // The view's size less the container's: its right and top end show. A small container rests there.
    Vec2 minOffset() const;
    // The left and bottom end show.
    Vec2 maxOffset() const;

    bool isDragging() const { return dragging_; }

    void visit(Renderer& renderer, const Affine& parentWorld) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void onOffsetChanged() {}
    // A touch that ended without having become a drag.
    virtual void onTapped(const Touch&) {}

    Vec2 withinLimits(Vec2 offset) const;
    // Leaves a fling running.
    void moveContainer(Vec2 offset);

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds;
        float elapsed = 0;
    };

    void update(float dt) override;
    void coast(float dt);
    void stepGlide(float dt);
    void release();
    void comeToRest();
    Vec2 alongDirection(Vec2 movement) const;

    Node* container_ = nullptr;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Both;
    std::optional<int> finger_;
    std::optional<Glide> glide_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    bool bounces_ = true;
    bool dragging_ = false;
    bool coasting_ = false;
    bool restOwed_ = false;
};

}  // namespace oblin::engine
