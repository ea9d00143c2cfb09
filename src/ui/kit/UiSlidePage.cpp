/*
 * Lays pages one view length apart and moves the content so that one fills the view. A drag past
 * the threshold sets sliding_, which stays true until the slide after the lift has ended; while it
 * is set, pages get no start of a touch.
 */
#include "ui/kit/UiSlidePage.h"

#include "engine/action/Actions.h"

namespace oblin::com::tavelin {
namespace {

constexpr float kSwipeThreshold = 30;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

Ref<UiSlidePage> UiSlidePage::create(Size size, UiStyleEnum style) {
    return engine::create<UiSlidePage>(size, style);
}

bool UiSlidePage::init(Size size, UiStyleEnum style) {
    build(size, style, {});
    return true;
}

void UiSlidePage::addItem(const Ref<UiObject>& page) {
    if (!page) return;
    const Vec2 pivot{anchor().x * width(), anchor().y * height()};
    // Subtracting the content's place for a page cancels it out: in a horizontal pager 300 wide,
    // page 2 has its centre at 750, and content at -600 shows it at 150.
    page->setPosition(pivot - positionOfPage(getPageCount()));
    append(page);
}

void UiSlidePage::removeAllItem() {
    clear();
    currentPage_ = 0;
    // clear has stopped the slide, so slideCallback will not come to reset this.
    sliding_ = false;
}

void UiSlidePage::setTarget(Callback pageChanged, Callback touchBegan) {
    pageChanged_ = std::move(pageChanged);
    touchBegan_ = std::move(touchBegan);
}

void UiSlidePage::setCurrentPage(int page) {
    if (page == currentPage_ || !itemAt(page)) return;
    currentPage_ = page;
    sliding_ = false;
    content_->stopAllActions();
    content_->setPosition(positionOfPage(page));
}

bool UiSlidePage::onTouchBegan(const Touch& touch) {
    if (touchBegan_) touchBegan_(*this);
    startPoint_ = lastPoint_ = toLocal(touch.location);
    if (!containsWorldPoint(touch.location)) return false;

    // This also drops the pending slideCallback. sliding_ then stays true, and the lift finishes
    // the slide through slidePage.
    content_->stopAllActions();
    const int page = indexAt(startPoint_, viewLength());
    pressed_ = itemAt(page);
    if (pressed_) currentPage_ = page;
    if (pressed_ && !sliding_) pressed_->onTouchBegan(touch);
    return true;
}

void UiSlidePage::onTouchMoved(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (std::abs(pullTo(point)) > kSwipeThreshold && !items_.empty()) sliding_ = true;
    if (!sliding_) return;
    const float lastPlace = static_cast<float>(getPageCount()) * viewLength();
    // Lets the content go one view beyond either end: three pages of 300 move between -300 and
    // 900.
    content_->setPosition(contentPositionAt(std::clamp(scrolled() + pullTo(point), -viewLength(), lastPlace)));
    lastPoint_ = point;
}

void UiSlidePage::onTouchEnded(const Touch& touch) {
    if (sliding_) {
        lastPoint_ = toLocal(touch.location);
        return onTouchCancelled(touch);
    }
    if (UiObject* page = std::exchange(pressed_, nullptr)) page->onTouchEnded(touch);
}

void UiSlidePage::onTouchCancelled(const Touch& touch) {
    if (sliding_) slidePage();
    if (UiObject* page = std::exchange(pressed_, nullptr)) page->onTouchCancelled(touch);
}

// Needs at least one page, which holds because sliding_ is set only when there are pages and
// removeAllItem resets it. Moving startPoint_ up to lastPoint_ makes a second call without a new
// touch count as no swipe, so it returns to the current page.
void UiSlidePage::slidePage() {
    const float swipe = -pullTo(std::exchange(startPoint_, lastPoint_));
    currentPage_ = std::clamp(currentPage_ + (swipe > 0) - (swipe < 0), 0, getPageCount() - 1);
    const Vec2 target = positionOfPage(currentPage_);
    content_->stopAllActions();
    if (content_->position() == target) {
        sliding_ = false;
    } else {
        content_->run(act::sequence({act::moveTo(kSlideSeconds, target), act::call([this] { slideCallback(); })}));
    }
}

void UiSlidePage::slideCallback() {
    if (pageChanged_) pageChanged_(*this);
    sliding_ = false;
}

}  // namespace oblin::com::tavelin
