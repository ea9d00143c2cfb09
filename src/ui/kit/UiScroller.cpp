/*
 * Builds the clip with the content node inside it, and maps points to items by their depth from
 * the start.
 */
#include "ui/kit/UiScroller.h"

namespace oblin::com::tavelin {

void UiScroller::build(Size size, UiStyleEnum style, Vec2 start) {
    setAnchor({0.5f, 0.5f});
    setSize(size);
    setStyle(style);
    clip_ = addChild(ScissorLayer::node());
    clip_->setSize(size);
    content_ = clip_->addChild(engine::create<Node>());
    start_ = start;
    content_->setPosition(start);
}

// With a step of 40 and 90 scrolled, a point 50 below the top of a vertical list has a depth of
// 140 and gives 3.
int UiScroller::indexAt(Vec2 point, float step) const {
    const float depth = scrolled() + axis().depthOf(point - Vec2{0, height()});
    return step > 1 && depth > -1 ? static_cast<int>(depth / step) : -1;
}

UiObject* UiScroller::itemAt(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

void UiScroller::append(const Ref<UiObject>& item) {
    item->setTouchEnabled(false);
    items_.push_back(item);
    content_->addChild(item);
}

void UiScroller::clear() {
    pressed_.reset();
    items_.clear();
    // A glide left running would move the content away from the start again.
    content_->stopAllActions();
    content_->removeAllChildren();
    content_->setPosition(start_);
}

}  // namespace oblin::com::tavelin
