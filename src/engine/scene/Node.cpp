/*
 * Keeps the scene graph, in which a parent owns its children through Ref and a child points back
 * with a plain pointer. Setters only mark the transform or the draw order stale, and the next use
 * rebuilds it. Entering and leaving the stage run from parent to children, and since the hooks may
 * change the tree on the way, the flags are checked again at each step. Detaching only takes a
 * node off stage, whereas removing or disposing of it also ends its actions and timers.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <numbers>

#include "base/Log.h"
#include "engine/action/Action.h"
#include "engine/input/TouchDispatcher.h"

namespace oblin::engine {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    // Someone else's Ref may keep a child alive beyond its parent, so its back pointer is cleared.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

// ---- Place

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoresAnchor(bool ignores) {
    ignoresAnchor_ = ignores;
    transformStale_ = true;
}

void Node::setSize(Size size) {
    size_ = size;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

const Affine& Node::transform() const {
    if (!std::exchange(transformStale_, false)) return transform_;
    transform_ = {scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        // Rotation counts clockwise while sine and cosine turn the other way, hence the minus: 90
        // degrees gives a sine of -1.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        transform_ = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Chooses the offset that keeps the pivot in place under scale and rotation. With size 100x50,
    // anchor (0.5, 0.5), scale 2 and position (200, 100), the pivot (50, 25) scales to (100, 50),
    // so the corner lands at (100, 50). When the anchor is ignored the pivot is added back, which
    // gives (150, 75).
    const Vec2 corner = position_ + ((ignoresAnchor_ ? pivot : Vec2{}) - transform_.apply(pivot));
    transform_.tx = corner.x;
    transform_.ty = corner.y;
    return transform_;
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// ---- Tree

void Node::setZ(int z) {
    if (std::exchange(z_, z) != z && parent_) parent_->drawOrderStale_ = true;
}

void Node::adopt(Node* child) {
    // A null or disposed node is passed over silently; one that already has a parent must be
    // detached first.
    if (!child || isDisposed() || child->isDisposed()) return;
    if (!check(!child->parent_ && child != this, "the node already has a parent")) return;
    children_.emplace_back(child);
    child->parent_ = this;
    drawOrderStale_ = true;
    // Entering comes last, so that the child's hooks find it already attached.
    if (onStage_) child->enterStage();
}

Ref<Node> Node::takeOut(Node& child) {
    // The list may hold the only other reference, so this one keeps the child alive through its
    // exit hook and the erase.
    Ref<Node> held(&child);
    child.exit();
    // Its exit hook may have removed it already.
    if (child.parent_ == this) {
        child.parent_ = nullptr;
        children_.erase(std::ranges::find(children_, &child, &Ref<Node>::get));
        drawOrderStale_ = true;
        onChildRemoved(child);
    }
    return held;
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

// Hooks add and remove children, so this walks a copy and passes over those that have left.
template <class Visit>
void Node::forEachChild(Visit visit) {
    for (Node* child : std::vector<Node*>(children_.begin(), children_.end())) {
        if (child->parent_ == this) visit(*child);
    }
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    // The Ref that takeOut() returns keeps the child alive until its whole subtree has ended its
    // activity.
    if (child && child->parent_ == this) takeOut(*child)->endActivityBelow();
}

void Node::removeAllChildren() {
    forEachChild([this](Node& child) { removeChild(&child); });
}

Ref<Node> Node::detach() {
    return parent_ ? parent_->takeOut(*this) : Ref<Node>(this);
}

// ---- Life

void Node::enterStage() {
    // Two passes, so that every onEnterFinished() finds the subtree entered, siblings included.
    enter();
    finishEntering();
}

void Node::enter() {
    if (onStage_ || isDisposed()) return;
    // Set before registerInput(), which reads onStage_ to decide whether to listen.
    onStage_ = entering_ = true;
    registerInput();
    onEnter();
    forEachChild([this](Node& child) {
        // A hook may have taken this node off stage meanwhile; the remaining children must then
        // not enter.
        if (onStage_) child.enter();
    });
}

void Node::finishEntering() {
    // exit() clears the flag too, so a node that left while entering gets no onEnterFinished().
    if (!std::exchange(entering_, false)) return;
    onEnterFinished();
    forEachChild([](Node& child) { child.finishEntering(); });
}

void Node::exit() {
    if (!onStage_) return;
    onStage_ = entering_ = false;
    registerInput();
    onExit();
    forEachChild([this](Node& child) {
        if (!onStage_) child.exit();
    });
}

void Node::endActivity() {
    // The list is emptied before the walk, so a call back into this node cannot change what is
    // being walked.
    for (const ActionPtr& action : std::exchange(actions_, {})) action->loseTarget(*this);
    unscheduleAll();
}

void Node::endActivityBelow() {
    endActivity();
    for (const Ref<Node>& child : children_) child->endActivityBelow();
}

void Node::whenDisposed(std::function<void()> cleanUp) {
    if (!isDisposed()) cleanUps_.push_back(std::move(cleanUp));
}

// The children stay attached until the memory goes, so a member that names one never dangles.
void Node::tearDown() {
    // Leaving comes first, so onExit() still finds the actions, timers and children in place. The
    // children are disposed of last, after onDispose() has had its chance to use them.
    exit();
    for (const auto& cleanUp : std::exchange(cleanUps_, {})) cleanUp();
    endActivity();
    TouchDispatcher::instance().forget(*this);
    onDispose();
    forEachChild([](Node& child) { child.dispose(); });
}

// ---- Actions

ActionPtr Node::run(ActionPtr action) {
    if (!action || isDisposed()) return action;
    // An action that is already running is copied, so the caller must keep the returned pointer to
    // stop or tag the right one.
    if (action->isRunning()) action = action->copy();
    // Finished actions stay in the list until the next run() sweeps them out, which is why the
    // lookups ask isRunningOn().
    std::erase_if(actions_, [this](const ActionPtr& old) { return !old->isRunningOn(*this); });
    actions_.push_back(action);
    Action::launch(action, *this);
    return action;
}

ActionPtr Node::run(ActionPtr action, Tag tag) {
    action = run(std::move(action));
    if (action) action->setTag(tag);
    return action;
}

void Node::stopAction(const ActionPtr& action) {
    if (action && action->isRunningOn(*this)) action->stop();
}

void Node::stopAllActions() {
    for (const ActionPtr& action : std::exchange(actions_, {})) stopAction(action);
}

ActionPtr Node::actionByTag(Tag tag) const {
    const auto found = std::ranges::find_if(
        actions_, [&](const ActionPtr& action) { return action->isRunningOn(*this) && action->tag() == tag.value; });
    return found == actions_.end() ? nullptr : *found;
}

int Node::runningActionCount() const {
    return static_cast<int>(
        std::ranges::count_if(actions_, [this](const ActionPtr& action) { return action->isRunningOn(*this); }));
}

// ---- Schedules

void Node::scheduleUpdate() {
    addTimer(keyOf(&Node::update), Timer::Kind::Update, 0, tick(&Node::update));
}

void Node::after(float delay, std::function<void()> callback) {
    addTimer(Timer::kUnnamed, Timer::Kind::Once, delay, [callback = std::move(callback)](float) { callback(); });
}

void Node::unscheduleAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->ended = true;
}

void Node::addTimer(Timer::Key key, Timer::Kind kind, float interval, Timer::Callback callback) {
    if (isDisposed()) return;
    if (Timer* timer = findTimer(key)) {
        // The existing timer keeps its kind and callback; the new ones are dropped.
        timer->interval = interval;
        return;
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->ended; });
    timers_.push_back(Scheduler::add({std::move(callback), this, key, kind, interval}));
}

Timer* Node::findTimer(Timer::Key key) const {
    // Calls made through after() share this key, so it must match none of them, or a second one
    // would only change the first one's interval.
    if (key == Timer::kUnnamed) return nullptr;
    const auto found =
        std::ranges::find_if(timers_, [&](const auto& timer) { return !timer->ended && timer->key == key; });
    return found == timers_.end() ? nullptr : found->get();
}

void Node::cancelTimer(Timer::Key key) {
    // Only marked: findTimer() passes over ended timers, so the same key can be scheduled afresh
    // at once.
    if (Timer* timer = findTimer(key)) timer->ended = true;
}

// ---- Input

void Node::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) != enabled) registerInput();
}

void Node::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority) registerInput();
}

void Node::setSwallowsTouches(bool swallows) {
    if (std::exchange(swallowsTouches_, swallows) != swallows) registerInput();
}

void Node::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    TouchDispatcher::instance().setHearsBackKey(*this, onStage_ && enabled);
}

void Node::registerInput() {
    listenToTouches(onStage_ && touchEnabled_);
    // Skipped for a node that does not want the key; setBackKeyEnabled() has already withdrawn it.
    if (backKeyEnabled_) TouchDispatcher::instance().setHearsBackKey(*this, onStage_);
}

void Node::listenToTouches(bool listens) {
    if (listens) {
        TouchDispatcher::instance().add(*this, touchPriority_, swallowsTouches_);
    } else {
        TouchDispatcher::instance().remove(*this);
    }
}

// ---- Drawing

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    // A hidden node skips its whole subtree, whatever the children's own flags say.
    if (visible_) visitContents(renderer, parentWorld * transform());
}

void Node::visitContents(Renderer& renderer, const Affine& world) {
    if (std::exchange(drawOrderStale_, false)) {
        // These are plain pointers, so adopt() and takeOut() must mark the order stale whenever
        // the children change.
        drawOrder_.assign(children_.begin(), children_.end());
        // The sort must be stable to keep children of equal z in the order they were added.
        std::ranges::stable_sort(drawOrder_, {}, &Node::z_);
    }
    auto next = drawOrder_.begin();
    // With z values of -1, 0 and 2, the first is drawn here and the other two after draw().
    for (; next != drawOrder_.end() && (*next)->z_ < 0; ++next) (*next)->visit(renderer, world);
    draw(renderer, world);
    for (; next != drawOrder_.end(); ++next) (*next)->visit(renderer, world);
}

}  // namespace oblin::engine
