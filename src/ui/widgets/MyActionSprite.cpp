/*
 * Shows a picture as a button whose press opens the tip for the goods in award_, at the point set
 * by setTipShowPos. The award variant adds a slot and listens for touches, then joins the plain
 * variant to make the button. Those touches only record where they began.
 */
#include "ui/widgets/MyActionSprite.h"

#include "base/Text.h"
#include "model/goods/BagView.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"

namespace oblin {

engine::Ref<MyActionSprite> MyActionSprite::createSprite(std::string_view pictureFile) {
    return engine::create<MyActionSprite>(pictureFile);
}

engine::Ref<MyActionSprite> MyActionSprite::createSprite(const LotteryAward& award) {
    return engine::create<MyActionSprite>(award);
}

bool MyActionSprite::init(std::string_view pictureFile) {
    button_ = place(this, oblin::button({pictureFile})).delegate(static_cast<ButtonDelegate*>(this));
    return true;
}

bool MyActionSprite::init(const LotteryAward& award) {
    const std::string pictureId = BagView::pictureOf(award.goodsId);
    // Checked before anything is placed, so a failed init leaves no half-built cell.
    if (pictureId.empty() || toInt(pictureId) == -1) return false;
    award_ = award;
    // Far below the button that the other init adds, so the icon lies on its slot.
    slot_ = place(this, picture(goodsPictureName("9901003"))).z(-9);
    setTouchPriority(1);
    // The touch is only noted here, so it is left for other nodes to receive.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return init(goodsPictureName(pictureId));
}

void MyActionSprite::addNumToBtn(int count) {
    addGoodsCount(button_, count);
}

void MyActionSprite::setGreyColor() {
    constexpr Color kDim{96, 96, 96};
    if (!slot_) return;
    button_->setTint(kDim);
    slot_->setTint(kDim);
}

Vec2 MyActionSprite::getBtnPostion() const {
    return position() + button_->getButtonPosition();
}

void MyActionSprite::showItemTips(Vec2 point) {
    ItemTips::show(award_.goodsId, point, {}, this);
}

bool MyActionSprite::onTouchBegan(const engine::Touch& touch) {
    lastTouchPoint_ = touch.location;
    return true;
}

}  // namespace oblin
