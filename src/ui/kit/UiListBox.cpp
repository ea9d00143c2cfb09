/*
 * Keeps rows at fixed steps on the content node, turns finger movement into scrolling and hides
 * the rows outside the view. A drag goes through scrollBy, which holds the place within the list's
 * range; on the lift flingTarget picks a row and glideTo moves there. Rows are laid out by step_
 * and not by their own sizes, so accept settles step_ before the first one is placed. Moving the
 * content or the rows does not update their visibility, so showRowsInView has to follow.
 */
#include "ui/kit/UiListBox.h"

#include "base/Clock.h"
#include "engine/action/Actions.h"
#include "ui/kit/CallFuncAction.h"

namespace oblin::com::tavelin {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kGlideEaseRate = 5;
// Stands in for the time since the last move when the finger lifts in the same millisecond.
constexpr std::int64_t kInstantLiftMilliseconds = 50;

}  // namespace

Ref<UiListBox> UiListBox::createWithSize(Size size, float itemStep, UiStyleEnum style) {
    return engine::create<UiListBox>(size, itemStep, style);
}

bool UiListBox::init(Size size, float itemStep, UiStyleEnum style) {
    step_ = itemStep;
    build(size, style, Axis{style}.isVertical() ? Vec2{size.width / 2, size.height} : Vec2{0, size.height / 2});
    return true;
}

void UiListBox::setPosition(Vec2 position) {
    UiScroller::setPosition(position);
    if (clip_) clip_->resetScissorRect();
}

// ---- Rows

bool UiListBox::accept(const Ref<UiObject>& row) {
    if (!row || std::ranges::count(items_, row.get(), &Ref<UiObject>::get)) return false;
    if (step_ <= 0) step_ = axis().length(row->size());
    return true;
}

// A row stands in the middle of its slot: with a step of 40, slot 2 has its centre at a depth of
// 100. The cast of alignment_ gives -1, 0 or 1, so a Left row 60 wide shifts by -30.
void UiListBox::placeRow(UiObject& row, int slot) const {
    const float shift =
        axis().isVertical() ? static_cast<float>(static_cast<int>(alignment_) - 1) * row.width() / 2 : 0;
    row.setPosition(axis().atDepth((static_cast<float>(slot) + 0.5f) * step_) + Vec2{shift, 0});
}

void UiListBox::addItem(const Ref<UiObject>& row) {
    if (!accept(row)) return;
    // The count is the new row's slot only until append has added it.
    placeRow(*row, getItemCount());
    append(row);
    showRowsInView();
}

void UiListBox::addItemFromTop(const Ref<UiObject>& row) {
    if (!accept(row)) return;
    if (axis().isVertical()) {
        for (const Ref<UiObject>& older : items_) older->setY(older->y() - step_);
        placeRow(*row, 0);
    }
    append(row);
    showRowsInView();
}

void UiListBox::removeItem(UiObject* row) {
    auto following = std::ranges::find(items_, row, &Ref<UiObject>::get);
    if (following == items_.end()) return;
    // Holds the row to the end of the method, as erasing it from items_ drops the list's own
    // reference.
    const Ref<UiObject> removed = row;
    following = items_.erase(following);
    if (!(axis().isVertical() && keepsItemsOnRemove_)) {
        // erase returned the place after the gap, so just the later rows close up by one step.
        for (; following != items_.end(); ++following) {
            (*following)->setPosition((*following)->position() - axis().atDepth(step_));
        }
    }
    if (pressed_.get() == row) pressed_.reset();
    content_->removeChild(row);
    showRowsInView();
}

void UiListBox::showRowsInView() {
    for (const Ref<UiObject>& row : items_) {
        const float centre = axis().of(content_->position() + row->position());
        // The margin of half a step keeps rows that are partly in view: with a step of 40 and a
        // view of 200, centres from -20 to 220 show.
        row->setVisible(centre >= -step_ / 2 && centre <= viewLength() + step_ / 2);
    }
}

// ---- Motion

// False when the content cannot move or has met an end.
bool UiListBox::scrollBy(float pull) {
    if (scrollRange() <= 0) return false;
    const float wanted = scrolled() + pull;
    // With a range of 300, a pull of 20 from 290 stops at 300 and gives false, which tells
    // onTouchEnded not to glide.
    const float reached = std::clamp(wanted, 0.f, scrollRange());
    content_->setPosition(contentPositionAt(reached));
    if (reached != wanted) content_->stopAllActions();
    showRowsInView();
    return reached == wanted;
}

// The faster the last move, the more rows are passed. With a step of 40, a pull of 5 in 10
// milliseconds gives 2 rows; from 90, which is in row 2, that leads forward to row 5 at 200 or
// back to row 0. Forward needs the extra 1 because the current row was rounded down. Callers first
// check that scrollRange() is above 0, as clamp needs its bounds in order.
float UiListBox::flingTarget(float pull) const {
    const std::int64_t waited = Clock::milliseconds() - lastMoveMilliseconds_;
    const auto milliseconds = static_cast<float>(waited != 0 ? waited : kInstantLiftMilliseconds);
    const float rowsOn = std::abs(std::trunc(pull * step_ / 10 / milliseconds));
    const float row = std::trunc(scrolled() / step_) + (pull > 0 ? rowsOn + 1 : -rowsOn);
    return std::clamp(row * step_, 0.f, scrollRange());
}

void UiListBox::glideTo(float scrolled) {
    // Two glides at once would both set the content's position.
    content_->stopAllActions();
    content_->run(act::easeOut(act::moveTo(kGlideSeconds, contentPositionAt(scrolled)), kGlideEaseRate));
    content_->run(CallFuncAction::create(kGlideSeconds, [this] { showRowsInView(); }));
}

// With a step of 40, a place of 130 is 10 past a row and goes back to 120, while 150 is 30 past
// and goes on to 160. The remainder is taken in whole points, so a step below 1 is refused before
// it would divide by zero.
bool UiListBox::slideToAlign() {
    const int wholeStep = static_cast<int>(step_);
    if (wholeStep == 0) return false;
    const auto past = static_cast<float>(std::abs(static_cast<int>(scrolled())) % wholeStep);
    if (past == 0) return false;
    glideTo(scrolled() - past + (past > step_ - past ? step_ : 0));
    return true;
}

void UiListBox::glideListBox(float value) {
    if (items_.empty() || scrollRange() <= 0) return;
    // flingTarget divides by the time since the last touch, so after a long pause a vertical list
    // moves on by a single row.
    glideTo(flingTarget(-axis().depthOf({0, value > 0 ? value : items_.front()->width()})));
}

void UiListBox::glideToEnd() {
    if (scrollRange() > 0) glideTo(scrollRange());
}

void UiListBox::showItem(int index) {
    if (scrollRange() <= 0) return;
    content_->stopAllActions();
    scrollBy(std::clamp(step_ * static_cast<float>(index), 0.f, scrollRange()) - scrolled());
}

// ---- Touch

bool UiListBox::onTouchBegan(const Touch& touch) {
    if (!isUiVisible()) return false;
    dragging_ = false;
    if (UiObject* stale = std::exchange(pressed_, nullptr)) stale->unselected();
    lastPoint_ = previousPoint_ = toLocal(touch.location);
    if (!containsWorldPoint(touch.location)) return false;

    content_->stopAllActions();
    pressed_ = itemAt(indexAt(lastPoint_, step_));
    if (pressed_) pressed_->onTouchBegan(touch);
    // Asked again, because the row's handler may have removed it from the list, and removeItem
    // then clears pressed_.
    if (pressed_) pressed_->selected();
    lastMoveMilliseconds_ = Clock::milliseconds();
    return true;
}

void UiListBox::onTouchMoved(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    // lastPoint_ stays put until the drag begins, so small moves add up: three of 4 points make
    // 12, pass the threshold and scroll by all 12.
    if (std::abs(pullTo(point)) > kDragThreshold) dragging_ = true;
    if (dragging_) {
        scrollBy(pullTo(point));
        previousPoint_ = std::exchange(lastPoint_, point);
        lastMoveMilliseconds_ = Clock::milliseconds();
    }
    paging_.follow(point.y);
}

void UiListBox::onTouchEnded(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    const bool dragged = std::exchange(dragging_, false);
    if (dragged && scrollRange() > 0) {
        // Worked out before scrollBy changes the place it starts from. It measures from the point
        // before the last one, so that a lift without further movement still has a speed.
        const float target = flingTarget(axis().depthOf(previousPoint_ - point));
        if (scrollBy(pullTo(point))) glideTo(target);
    }
    // slideToAlign runs only without a drag. A touch that halted a glide between two rows thus
    // sends the list on to a whole row, and the row under the finger is cancelled instead of
    // tapped.
    releaseRow(touch, !dragged && !slideToAlign());
    paging_.endDrag();
}

void UiListBox::onTouchCancelled(const Touch& touch) {
    if (std::exchange(dragging_, false)) scrollBy(pullTo(toLocal(touch.location)));
    releaseRow(touch, false);
}

void UiListBox::releaseRow(const Touch& touch, bool tapped) {
    if (pressed_) tapped ? pressed_->onTouchEnded(touch) : pressed_->onTouchCancelled(touch);
    if (UiObject* row = std::exchange(pressed_, nullptr)) row->unselected();
}

// ---- Paged loading

void UiListBox::setTouchMoveDelegate(TouchMoveDelegate* delegate, float rowHeight, int rowsPerPage, float viewHeight,
                                     float startOffset, int pagesLoaded) {
    // Assigning the whole struct also forgets the drag in progress.
    paging_ = {delegate, rowHeight, rowsPerPage, viewHeight, startOffset, pagesLoaded};
}

void UiListBox::Paging::follow(float fingerY) {
    if (!delegate || rowHeight <= 0 || rowsPerPage <= 0 || viewHeight == kUnset || pagesLoaded == kUnset) return;
    if (!firstY) {
        firstY = fingerY;
        return;
    }
    dragged = fingerY - *firstY;
    // A page is asked for two rows before it would come into view.
    const float reach = viewHeight - (startOffset - dragged - 2 * rowHeight);
    // With rows of 50, 10 to a page, a view of 300 and no start offset, the reach is 400 plus the
    // drag: 90 gives page 1 and 100 gives page 2.
    const int page = static_cast<int>(reach / (rowHeight * static_cast<float>(rowsPerPage)) + 1);
    if (page <= pagesLoaded) return;
    delegate->onTouchMoveDelegate(page);
    // Keeps the next moves of this drag from asking for the same page again.
    pagesLoaded = page;
}

void UiListBox::Paging::endDrag() {
    firstY.reset();
    // Carries the drag over to the next one: after 90 points the offset is 90 less, and 10 more
    // points complete the 100.
    startOffset -= std::exchange(dragged, 0.f);
}

}  // namespace oblin::com::tavelin
