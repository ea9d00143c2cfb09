/*
 * Lists the rows of one tab and opens a tip when a row's icon is tapped. initView() fills rows_
 * from the shared lists, makes the table on its first call and reloads it; the table then asks
 * back through rowCount() and cellAt(). onTouchBegan() notes where a touch starts, and
 * onCellTapped() relies on that place.
 */
#include "screens/shop/CBusinessTableViewWidget.h"

#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "model/shop/Merchant.h"
#include "model/shop/MerchantRules.h"
#include "screens/shop/MerchantTip.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr Size kCellSize{150, 77};
// Where the icon column of a row lies, as x in the widget.
constexpr float kIconLeft = 3;
constexpr float kIconRight = 66;
// Asked before the table, and passing every touch on to it.
constexpr int kTouchPriority = -1;

}  // namespace

bool CBusinessTableViewWidget::init(CBusinessInfoDetail::BuyCallback onBuy) {
    onBuy_ = std::move(onBuy);
    setSize(kSize);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void CBusinessTableViewWidget::initView(int tab) {
    tab_ = tab;
    rows_ = merchant::rowsOfTab(tab, CGoodsInfos::getInstance()->goods, CBuyBackGoods::getInstance()->goods);
    if (!table_) {
        table_ = place(engine::create<engine::TableView>(static_cast<TableSource*>(this), kSize), {});
        table_->setDelegate(this);
    }
    table_->reload();
}

// The screen position later places the tip, the local one tells whether the icon was hit.
// Returning false leaves the touch to the table.
bool CBusinessTableViewWidget::onTouchBegan(const engine::Touch& touch) {
    touchOnScreen_ = touch.location;
    touchInWidget_ = toLocal(touch.location);
    return false;
}

Size CBusinessTableViewWidget::cellSize() const {
    return kCellSize;
}

engine::Ref<engine::TableCell> CBusinessTableViewWidget::cellAt(engine::TableView& table, int row) {
    engine::Ref<CBusinessInfoCell> cell = table.takeSpareCell();
    if (!cell) cell = engine::create<CBusinessInfoCell>();
    // A spare cell still holds the row it showed before.
    cell->removeAllChildren();
    place(cell, CBusinessInfoDetail::create(onBuy_), {}, 1)->setContaint(rows_[static_cast<std::size_t>(row)], tab_);
    return cell;
}

void CBusinessTableViewWidget::onCellTapped(engine::TableView&, engine::TableCell& cell) {
    // Both bounds are outside: 3 and 66 miss, 4 and 65 hit.
    if (touchInWidget_.x <= kIconLeft || touchInWidget_.x >= kIconRight) return;
    if (cell.row() < 0 || cell.row() >= rowCount()) return;
    showTip(rows_[static_cast<std::size_t>(cell.row())], CBusinessInfoDetail::kSize);
}

void CBusinessTableViewWidget::showTip(const CGoodsInfo& goods, Size rowSize) {
    // Removed before the lines are checked, so goods without any still close the tip that was
    // open.
    removeTip();
    const std::vector<MerchantTipLine> lines = merchantTipLines(goods.goodsId);
    engine::Scene* scene = engine::Stage::instance().runningScene();
    if (lines.empty() || !scene) return;
    auto tip = GameTipsWidget::create();
    for (const MerchantTipLine& line : lines) tip->addString(line.text, line.color);
    tip->setDelegate(this);
    tip->showTips(touchOnScreen_, rowSize);
    scene->addChild(tip, ladder::kItemTip, kTipTag);
}

void CBusinessTableViewWidget::removeTip() {
    if (engine::Scene* scene = engine::Stage::instance().runningScene()) {
        if (engine::Node* tip = scene->childByTag(kTipTag)) tip->removeFromParent();
    }
}

}  // namespace oblin
