/*
 * Draws a goods icon in a frame and, when a touch begins on the icon, builds a tip and hangs it on
 * the running scene. The tip is no child of this widget and is found by its tag alone, so a new
 * one replaces that of any other such widget.
 */
#include "screens/team/MaterialTouchWidget.h"

#include "base/Format.h"
#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr std::string_view kFrame = "9901003";
constexpr std::string_view kIconFolder = "20000/daoju_icon/";
constexpr Color kNameColour{255, 0, 255};
constexpr Color kPriceColour{255, 127, 0};

}  // namespace

engine::Ref<MaterialTouchWidget> MaterialTouchWidget::create(int iconId, std::string name, std::string description,
                                                             int price, Vec2 point, bool touchable) {
    return engine::create<MaterialTouchWidget>(iconId, std::move(name), std::move(description), price, point,
                                               touchable);
}

bool MaterialTouchWidget::init(int iconId, std::string name, std::string description, int price, Vec2 point,
                               bool touchable) {
    name_ = std::move(name);
    description_ = std::move(description);
    price_ = price;
    touchable_ = touchable;
    const auto frame = picture(kFrame);
    // The size must be set before the pictures are placed, since middleOf reads it from this
    // widget; showTip later passes it on as well.
    setSize(frame->size());
    setAnchor(kMiddle);
    setPosition(point);
    place(this, frame, middleOf(this));
    const std::string icon = Helper::getJpgPath(kIconFolder, std::to_string(iconId));
    // If the picture is missing, only the frame is drawn and icon_ stays null, which also keeps
    // the tip from opening.
    if (hasPicture(icon)) icon_ = place(this, picture(icon), middleOf(this));
    return true;
}

void MaterialTouchWidget::removeTip() {
    if (Node* scene = engine::Stage::instance().runningScene()) scene->removeChildByTag(kTipTag);
}

bool MaterialTouchWidget::onTouchBegan(const engine::Touch& touch) {
    // The icon is tested, not the frame, so a touch on the frame's rim outside it is refused.
    if (!touchable_ || !isUiVisible() || !icon_ || !icon_->isVisible() || !icon_->containsWorldPoint(touch.location))
        return false;
    showTip(touch.location);
    return true;
}

void MaterialTouchWidget::showTip(Vec2 point) const {
    // The old tip goes first, as both bear the same tag and a later removal by tag could not tell
    // them apart.
    removeTip();
    Node* scene = engine::Stage::instance().runningScene();
    if (!scene) return;
    const auto tip = GameTipsWidget::create();
    tip->addString(name_, kNameColour);
    tip->addString(description_);
    tip->addString(formatText("%s%d", text("BAG_ITEMTIP_TITLE_PRICE"), price_), kPriceColour);
    tip->showTips(point, size());
    scene->addChild(tip, ladder::kItemTip, kTipTag);
}

}  // namespace oblin
