// An element of the scene graph: a place, children, and the actions, schedules and touches that live and end with it.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scheduler.h"

namespace oblin::engine {

class Action;
class Renderer;
using ActionPtr = std::shared_ptr<Action>;

// An int, or a screen's own enum of tags.
struct Tag {
    static constexpr int kNone = -1;

    template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T>
    constexpr Tag(T tag) : value(static_cast<int>(tag)) {}

    int value;
};

class Node : public Owned, public TouchListener {
public:
    Node();
    ~Node() override;
    // Hidden, not overridden, by a subclass's own init; see create().
    bool init() { return true; }

    static int liveCount();

    // ---- Place. The position is that of the anchor, measured from the parent's lower-left corner.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }

    // As a fraction of the size: (0, 0), the default, is the lower-left corner.
    Vec2 anchor() const { return anchor_; }
    virtual void setAnchor(Vec2 anchor);
    // The position is then that of the lower-left corner; the anchor stays the pivot of scale and rotation.
    void setIgnoresAnchor(bool ignores);
    bool ignoresAnchor() const { return ignoresAnchor_; }

    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    // From this node's space, whose origin is its lower-left corner, to the parent's.
    const Affine& transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    // In the parent's space.
    Rect boundingBox() const { return transform().bounds({{}, size_}); }
    Rect worldBox() const { return worldTransform().bounds({{}, size_}); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, size_).contains(toLocal(world)); }
    // Shows its children only inside its own rectangle, so what lies outside it takes no touch either.
    virtual bool clipsChildren() const { return false; }

    // ---- Look. Opacity and tint do not reach the children.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Visible, and so is every ancestor.
    bool isShown() const;
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color tint() const { return tint_; }
    virtual void setTint(Color tint) { tint_ = tint; }
    // The words this node itself puts on screen.
    virtual std::string_view shownText() const { return {}; }

    // ---- Identity.
    int tag() const { return tag_; }
    template <class Enum>
    Enum tagAs() const {
        return static_cast<Enum>(tag_);
    }
    void setTag(Tag tag) { tag_ = tag.value; }
    int userData() const { return userData_; }
    void setUserData(int value) { userData_ = value; }

    // ---- Tree. Children are drawn by z, negative ones behind the parent, equal ones in the order they were added.
    int z() const { return z_; }
    void setZ(int z);
    Node* parent() const { return parent_; }
    // In the order they were added. Copy the list before removing from it.
    const std::vector<Ref<Node>>& children() const { return children_; }

    // Gives the child back as a plain pointer. A null child is passed over.
    template <class T>
    T* addChild(const Ref<T>& child) {
        adopt(child.get());
        return child.get();
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z) {
        if (child) child->Node::setZ(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(const Ref<T>& child, int z, Tag tag) {
        if (child) child->Node::setTag(tag);
        return addChild(child, z);
    }

    // The first child with the tag; null when there is none or it is no T.
    template <class T = Node>
    T* childByTag(Tag tag) const {
        return dynamic_cast<T*>(findChild(tag.value));
    }

    // Removing also ends the actions and schedules of the node and all below it.
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByTag(Tag tag) { removeChild(findChild(tag.value)); }
    void removeAllChildren();
    // Takes the node out of its parent; its actions and schedules wait until it is added again.
    Ref<Node> detach();

    bool isOnStage() const { return onStage_; }

    // ---- Actions (engine/action/Actions.h). Those started off stage wait for the node to enter.
    ActionPtr run(ActionPtr action);
    ActionPtr run(ActionPtr action, Tag tag);
    void stopAction(const ActionPtr& action);
    void stopActionByTag(Tag tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    ActionPtr actionByTag(Tag tag) const;
    int runningActionCount() const;

    // ---- Schedules. A callback is a member function that takes the seconds elapsed, or nothing.
    // Calls update() every frame, after the actions and before all other schedules.
    void scheduleUpdate();
    void unscheduleUpdate() { unschedule(&Node::update); }
    // An interval of 0 is every frame. Scheduling a callback again only changes its interval.
    template <class Self, class Signature>
    void schedule(Signature Self::*callback, float interval = 0) {
        addTimer(keyOf(callback), Timer::Kind::Repeating, interval, tick(callback));
    }
    template <class Self, class Signature>
    void scheduleOnce(Signature Self::*callback, float delay) {
        addTimer(keyOf(callback), Timer::Kind::Once, delay, tick(callback));
    }
    template <class Self, class Signature>
    void unschedule(Signature Self::*callback) {
        cancelTimer(keyOf(callback));
    }
    template <class Self, class Signature>
    bool isScheduled(Signature Self::*callback) const {
        return findTimer(keyOf(callback)) != nullptr;
    }
    // A one-off call that needs no name; each is a schedule of its own.
    void after(float delay, std::function<void()> callback);
    void unscheduleAll();

    // Holds this node's own actions and schedules.
    void setPaused(bool paused) { paused_ = paused; }
    bool isTicking() const { return onStage_ && !paused_; }

    // ---- Input, while on stage. Override the handlers of TouchListener; lower priorities are asked first.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    // Whether a touch that this node claims is kept from those after it. True by default.
    void setSwallowsTouches(bool swallows);
    void setBackKeyEnabled(bool enabled);

    // ---- Life.
    // Runs first thing when the node is disposed.
    void whenDisposed(std::function<void()> cleanUp);

    // ---- Drawing.
    virtual void visit(Renderer& renderer, const Affine& parentWorld);
    virtual void draw(Renderer&, const Affine& /*world*/) {}

protected:
    // The hooks need not call their base. A parent hears of entering and leaving before its children do.
    virtual void onEnter() {}
    // After the whole subtree has entered.
    virtual void onEnterFinished() {}
    virtual void onExit() {}
    // Subscriptions, schedules, actions and touches have ended; the children are still whole.
    virtual void onDispose() {}
    virtual void update(float /*dt*/) {}
    // For containers that keep a list of their own.
    virtual void onChildRemoved(Node& /*child*/) {}
    // For a node whose touches come by another road than the engine's dispatcher.
    virtual void listenToTouches(bool listens);

    // The children behind, draw(), the children in front: for a visit() that wraps them in a clip or a target.
    void visitContents(Renderer& renderer, const Affine& world);

private:
    friend class Stage;

    template <class Self, class Signature>
    Timer::Callback tick(Signature Self::*callback) {
        return [self = static_cast<Self*>(this), callback]([[maybe_unused]] float dt) {
            if constexpr (requires { (self->*callback)(dt); }) {
                (self->*callback)(dt);
            } else {
                (self->*callback)();
            }
        };
    }
    template <class Method>
    static Timer::Key keyOf(Method method) {
        return std::bit_cast<Timer::Key>(method);
    }

    void tearDown() final;
    void adopt(Node* child);
    Ref<Node> takeOut(Node& child);
    Node* findChild(int tag) const;
    template <class Visit>
    void forEachChild(Visit visit);

    void enterStage();
    void enter();
    void finishEntering();
    void exit();
    void endActivity();
    void endActivityBelow();
    void registerInput();

    void addTimer(Timer::Key key, Timer::Kind kind, float interval, Timer::Callback callback);
    Timer* findTimer(Timer::Key key) const;
    void cancelTimer(Timer::Key key);

    mutable Affine transform_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color tint_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignoresAnchor_ = false;
    mutable bool transformStale_ = false;
    bool drawOrderStale_ = false;
    bool onStage_ = false;
    bool entering_ = false;
    bool paused_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool backKeyEnabled_ = false;
    int z_ = 0;
    int tag_ = Tag::kNone;
    int userData_ = 0;
    int touchPriority_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> drawOrder_;
    std::vector<Ref<Node>> children_;
    std::vector<ActionPtr> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> cleanUps_;
};

}  // namespace oblin::engine
