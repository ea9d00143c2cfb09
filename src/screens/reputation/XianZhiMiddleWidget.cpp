#include "screens/reputation/XianZhiMiddleWidget.h"

#include "screens/reputation/XianZhiMiddleData.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

constexpr Vec2 kCentre{400, 217};
constexpr Size kListSize{243, 388};
// The page runs on below the column; an arrow at its foot says so until it is scrolled to its end.
constexpr float kPageBeyondView = XianZhiMiddleData::kSize.height - kListSize.height;
constexpr float kArrowLift = 6;

}  // namespace

bool XianZhiMiddleWidget::init() {
    place(nineSlice("9905035", {247, 392}), kCentre);
    // The list reaches up under the header, which covers the page scrolled beneath it.
    place(picture("9905054"), {400, 412}).z(2);
    nextHeader_ = place(picture("9805179"), {400, 409}).z(3).get();
    chosenHeader_ = place(picture("9805178"), {400, 409}).z(3).get();
    const auto arrow = picture("9901006");
    const float foot = kCentre.y - kListSize.height / 2 + arrow->height() / 2 + kArrowLift;
    moreBelow_ = place(arrow, {kCentre.x, foot}).z(3).run(bob({0, -kArrowLift})).get();
    refreshUi(1);
    scheduleUpdate();
    return true;
}

void XianZhiMiddleWidget::update(float) {
    moreBelow_->setVisible(list_ && list_->scrolled() < kPageBeyondView - 1);
}

void XianZhiMiddleWidget::refreshUi(int level) {
    nextHeader_->setVisible(!chosen_);
    chosenHeader_->setVisible(chosen_);
    initListBox(level);
}

// A fling ends at the page's top or end, and a tap on a scrolled page glides it back to the top.
void XianZhiMiddleWidget::initListBox(int level) {
    if (list_) list_->removeFromParent();
    list_ =
        place(kit::UiListBox::createWithSize(kListSize, XianZhiMiddleData::kSize.height, kit::UiStyleEnum::Vertical),
              kCentre, kListTag)
            .z(1)
            .get();
    list_->setItemAlignment(kit::UiListBox::Alignment::Center);
    const auto page = engine::create<XianZhiMiddleData>(XianZhiMiddleData::kSize, level);
    page_ = page.get();
    list_->addItem(page);
}

}  // namespace oblin
