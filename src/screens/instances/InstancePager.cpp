/*
 * Lays the instance cards out on a horizontal slider with one grid per page, and fills a grid with
 * cards only once its page or a neighbouring one is reached. A finished slide and a call from the
 * owner share one arrival step, which moves the marker and fills the grids, but only the slide is
 * reported to the listener. The grids and the marker come from init, so it has to run before a
 * page is shown.
 */
#include "screens/instances/InstancePager.h"

#include "screens/instances/MissionInfoWidget.h"
#include "ui/Layout.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/PackWidget.h"

namespace oblin {
namespace {

constexpr int kDotSpacing = 17;

enum Depth { kCard = 3, kFrame = 5, kDot = 9, kMarker = 10 };

}  // namespace

bool InstancePager::init() {
    slider_ = place(kit::UiSlidePage::create({575, 240}, kit::UiStyleEnum::Horizontal), {311, 256});
    slider_->setTarget([this](auto&) { slidePageCallback(); }, [this](auto&) { slidePageCallback_TouchBegan(); });
    for (int page = 0; page < pages_.pageCount(); ++page) {
        const auto grid = PackWidget::createPack("11901006", InstancePages::kPerPage, InstancePages::kPerRow, 6, 13);
        grid->setDelegate(this);
        slider_->addItem(grid);
    }
    initIndex();
    return true;
}

void InstancePager::initIndex() {
    for (int page = 0; page < pages_.pageCount(); ++page) {
        place(picture("9901014"), dotPosition(page), kFirstDotTag + page).z(kDot);
    }
    marker_ = place(picture("9901013"), {}, kMarkerTag).z(kMarker);
}

void InstancePager::setPageIndex() {
    marker_->setPosition(dotPosition(page_));
}

// The slider holds nothing but the grids that init added, in page order, which is what makes the
// cast valid.
PackWidget* InstancePager::gridOf(int page) const {
    return static_cast<PackWidget*>(slider_->getItemAtPageIndex(page));
}

Size InstancePager::slotSize() const {
    const Node* slot = gridOf(0)->getItem(0);
    return slot ? slot->size() : Size{};
}

Vec2 InstancePager::dotPosition(int page) const {
    const int count = pages_.pageCount();
    // Keeps the row centred near x 312. Five pages start at 312 - 17 * 2 = 278 and end at 346;
    // four have no middle dot, so they start at 304 - 17 = 287 and end at 338.
    const int first = (count % 2 == 1 ? 312 : 304) - kDotSpacing * ((count - 1) / 2);
    return {first + kDotSpacing * page, 132};
}

void InstancePager::showPage(int page) {
    slider_->setCurrentPage(page);
    arriveAt(page);
}

// The neighbours are filled too, since the next swipe drags one of them into view.
void InstancePager::arriveAt(int page) {
    page_ = page;
    setPageIndex();
    for (const int near : {page - 1, page, page + 1}) fillPage(near);
}

void InstancePager::fillPage(int page) {
    PackWidget* grid = gridOf(page);
    // The card of slot 0 doubles as the sign that a grid is filled, so coming back to a page adds
    // no second set.
    if (!grid || grid->childByTag(kFirstCardTag)) return;
    for (const Entry& instance : pages_.onPage(page)) {
        const Node* slot = grid->getItem(instance.slot);
        if (!slot) continue;
        place(grid, engine::create<MissionInfoWidget>(instance.info), slot->position(), kFirstCardTag + instance.slot)
            .z(kCard);
    }
}

void InstancePager::createHighLineBox(const Entry& instance) {
    // The frame is a child of one page's grid, so the old one has to go before another is placed,
    // perhaps on a different grid.
    if (frame_) frame_->removeFromParent();
    PackWidget* grid = gridOf(instance.page);
    const Node* slot = grid->getItem(instance.slot);
    frame_ = slot ? place(grid, picture("9905047"), slot->position(), kFrameTag).z(kFrame).get() : nullptr;
}

void InstancePager::slidePageCallback() {
    const int slid = slider_->getCurrentPage();
    if (slid == page_) return;
    initCurPage(slid > page_);
    listener_.pageTurned(page_);
}

// A slide turns one page, and never past either end.
void InstancePager::initCurPage(bool forward) {
    if (forward && page_ + 1 < pages_.pageCount()) {
        arriveAt(page_ + 1);
    } else if (!forward && page_ > 0) {
        arriveAt(page_ - 1);
    }
}

void InstancePager::slidePageCallback_TouchBegan() {
    listener_.touched();
}

void InstancePager::onPackClick(Node* slot, Vec2) {
    listener_.cardTapped(pages_.at(page_, slot->tag()));
}

}  // namespace oblin
