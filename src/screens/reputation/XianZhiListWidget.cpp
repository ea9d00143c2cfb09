/*
 * Draws one rank as two bands on the same spot, of which showSelected keeps one visible, with the
 * name and a reached mark above them. A finished touch lights the row and reports its level to the
 * delegate.
 */
#include "screens/reputation/XianZhiListWidget.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/reputation/RankRow.h"
#include "ui/Layout.h"

namespace oblin {

bool XianZhiListWidget::init(int level, XianZhiListWidgetDelegate* delegate) {
    level_ = level;
    delegate_ = delegate;
    setSize(kSize);
    setAnchor({0.5f, 0.5f});
    const Vec2 middle = kSize.center();
    normal_ = place(this, nineSlice("9905052", kSize), middle).get();
    selected_ = place(this, nineSlice("9905053", kSize), middle).get();
    reached_ = place(this, picture("9905120"), {180, 24}).z(1).get();
    // A level without a rank still makes a row, with an empty name.
    const std::optional<RankRow> rank = reputation::readRank(level);
    place(this, label(rank ? rank->name : "", rounded(17, {255, 180, 0}).outlined()), middle).z(1);
    showSelected(false);
    showReached(false);
    return true;
}

void XianZhiListWidget::showSelected(bool selected) {
    normal_->setVisible(!selected);
    selected_->setVisible(selected);
}

bool XianZhiListWidget::isShownSelected() const {
    return selected_->isVisible();
}

void XianZhiListWidget::showReached(bool reached) {
    reached_->setVisible(reached);
}

bool XianZhiListWidget::isShownReached() const {
    return reached_->isVisible();
}

bool XianZhiListWidget::onTouchBegan(const engine::Touch&) {
    return true;
}

void XianZhiListWidget::onTouchEnded(const engine::Touch&) {
    // The row lights itself before the delegate hears of it, so the delegate has just the former
    // row to darken. With no delegate the row still lights and the guide still advances.
    showSelected(true);
    globals().pushOnNewComerGuide(kGuideAdvance);
    if (delegate_) delegate_->onListBtnDown(level_);
}

}  // namespace oblin
