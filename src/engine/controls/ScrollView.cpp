/*
 * Turns touches, flings and timed glides into positions of one container node, and clips the
 * drawing to the view. Touch handlers only record state and move the container; update() then
 * serves the finger, a coast or a glide, tested in that order, until none is left and it
 * unschedules itself. Motion goes through moveContainer(), which places the container, then tells
 * the subclass, then the delegate.
 */
#include "engine/controls/ScrollView.h"

#include "engine/draw/Renderer.h"
#include "engine/scene/Stage.h"

namespace oblin::engine {
namespace {

// The share of its speed that a fling keeps from one step to the next, within the ends and beyond them.
constexpr float kFriction = 0.95f;
// Applied once a step, whatever its length: 960 points a second become 480, 240, 120 and 60, and
// the next halving ends the fling.
constexpr float kFrictionBeyondEnd = 0.5f;
// Points a second.
constexpr float kSlowestFling = 60;
// Beyond an end the container follows the finger by this share.
constexpr float kPullBeyondEnd = 0.5f;
// How much the latest frame counts in the finger's speed.
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

bool ScrollView::init(Size view, const Ref<Node>& container) {
    setSize(view);
    container_ = addChild(container ? container : Ref<Node>(create<Layer>()));
    // With its anchor in the lower-left corner, the container's position is that corner, as the
    // limits below assume.
    container_->setIgnoresAnchor(false);
    container_->setAnchor({});
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

Vec2 ScrollView::minOffset() const {
    return {width() - container_->width() * container_->scaleX(),
            height() - container_->height() * container_->scaleY()};
}

Vec2 ScrollView::maxOffset() const {
    return {};
}

Vec2 ScrollView::withinLimits(Vec2 offset) const {
    const Vec2 least = minOffset();
    // A small container makes the least exceed the most, which std::clamp does not allow. The
    // nesting decides instead: 40 points in a view of 100 give limits of 60 and 0, so x becomes 0
    // and y becomes 60.
    const Vec2 most = maxOffset();
    // Where the container is the smaller, it keeps to the left and to the top.
    const Vec2 limited{std::min(std::max(offset.x, least.x), most.x), std::max(std::min(offset.y, most.y), least.y)};
    return {direction_ == Direction::Vertical ? offset.x : limited.x,
            direction_ == Direction::Horizontal ? offset.y : limited.y};
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x, direction_ == Direction::Horizontal ? 0 : movement.y};
}

void ScrollView::setOffset(Vec2 offset) {
    glide_.reset();
    coasting_ = false;
    moveContainer(offset);
}

void ScrollView::glideTo(Vec2 target, float seconds) {
    // update() tests coasting before the glide, so a coast left on would hold the glide up.
    coasting_ = false;
    glide_ = Glide{offset(), target, seconds};
    scheduleUpdate();
}

void ScrollView::moveContainer(Vec2 offset) {
    // A bouncing container is not limited here; coast() brings it back once the motion has slowed.
    container_->setPosition(bounces_ ? offset : withinLimits(offset));
    onOffsetChanged();
    if (delegate_) delegate_->onScrolled(*this);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    const Affine world = parentWorld * transform();
    renderer.pushScissor(world.bounds({{}, size()}));
    visitContents(renderer, world);
    renderer.popScissor();
}

// ---- Motion

void ScrollView::update(float dt) {
    if (finger_) {
        // Taking the sum also clears it, so a resting finger feeds in zeros. A speed of 800 falls
        // to 50 in four such steps, too slow for a fling.
        const Vec2 latest = std::exchange(draggedThisFrame_, {}) / Stage::kStepSeconds;
        velocity_ += (latest - velocity_) * kSpeedSmoothing;
    } else if (coasting_) {
        coast(dt);
    } else if (glide_) {
        stepGlide(dt);
    } else {
        comeToRest();
    }
}

void ScrollView::coast(float dt) {
    const bool beyondEnd = withinLimits(offset()) != offset();
    velocity_ = velocity_ * (beyondEnd ? kFrictionBeyondEnd : kFriction);
    if (velocity_.length() >= kSlowestFling) return moveContainer(offset() + velocity_ * dt);
    coasting_ = false;
    // The spring back is a glide of its own, which the next update() starts to step.
    if (beyondEnd) glideTo(withinLimits(offset()));
}

void ScrollView::stepGlide(float dt) {
    glide_->elapsed += dt;
    const Glide glide = *glide_;
    // The last step sets the exact target and clears the glide. This also keeps a glide of no
    // length from dividing by zero.
    if (glide.elapsed >= glide.seconds) return setOffset(glide.to);
    const float left = 1 - glide.elapsed / glide.seconds;
    // Squaring slows the end: at half the time a quarter of the way is left.
    moveContainer(glide.to + (glide.from - glide.to) * (left * left));
}

void ScrollView::comeToRest() {
    // Unscheduling comes first, so that a delegate that starts a glide from its callback stays
    // scheduled.
    unscheduleUpdate();
    if (std::exchange(restOwed_, false) && delegate_) delegate_->onCameToRest(*this);
}

// ---- Touch

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (finger_ || !isShown() || !containsWorldPoint(touch.location)) return false;
    finger_ = touch.id;
    glide_.reset();
    coasting_ = false;
    velocity_ = draggedThisFrame_ = {};
    scheduleUpdate();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Until the drag begins, movement counts from where the finger came down. Two moves of 5
    // points thus pass the threshold of 8, and the container catches up by all 10.
    const Vec2 from = toLocal(dragging_ ? touch.previous : touch.start);
    const Vec2 movement = alongDirection(toLocal(touch.location) - from);
    if (!dragging_ && movement.length() <= kDragThreshold) return;
    dragging_ = restOwed_ = true;
    draggedThisFrame_ += movement;
    const bool beyondEnd = withinLimits(offset()) != offset();
    moveContainer(offset() + movement * (beyondEnd ? kPullBeyondEnd : 1));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    // Read before release(), which clears the flag.
    const bool tapped = !dragging_;
    release();
    if (tapped && isShown() && containsWorldPoint(touch.location)) onTapped(touch);
}

void ScrollView::onTouchCancelled(const Touch&) {
    // Without speed the coast ends at its first step, leaving just the spring back.
    velocity_ = {};
    release();
}

void ScrollView::release() {
    finger_.reset();
    dragging_ = false;
    // Set after a tap too: the touch may have stopped a glide beyond an end, and coast() starts a
    // new one.
    coasting_ = true;
}

}  // namespace oblin::engine
