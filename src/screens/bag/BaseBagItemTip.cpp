/*
 * Assembles an item tip from lines and buttons that a derived class supplies, and puts it on the
 * running scene. showTip() empties both lists, calls initTipInfo() to fill them, then hands them
 * to a new panel in the order they were added. A button press goes to onPressed(), whose answer
 * decides whether the tip closes; removal of the panel takes the tip with it.
 */
#include "screens/bag/BaseBagItemTip.h"

#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr ButtonLook kTipButton{"9905002"};
constexpr Color kDescriptionColour{225, 225, 225};

}  // namespace

BaseBagItemTip::BaseBagItemTip(GameTipDelegate* delegate, BagPageItemInfo item)
    : tipDelegate_(delegate),
      item_(std::move(item)),
      waitTime_(Helper::WAITING_NORMAL),
      waitText_(text("BAG_TIP_ERROR_SERVER_TIMEOUT")) {}

void BaseBagItemTip::showTip(Vec2 point, Size touchedSize) {
    engine::Node* scene = engine::Stage::instance().runningScene();
    if (!scene) return;
    keptPoint_ = point;
    keptSize_ = touchedSize;
    // Shown anew, the tip is the one that closes here.
    const engine::Ref<Node> keep(this);
    ItemTips::close();
    // tipWidget_ is null before the old panel goes, so onChildRemoved() does not take its removal
    // for a closing and remove the tip that is being shown.
    removeChild(std::exchange(tipWidget_, nullptr));
    clearTipInfo();
    initTipInfo();

    const auto panel = GameTipsWidget::create();
    for (const BagItemTipText& line : lines_) panel->addString(line.prefix + line.body + line.suffix, line.color);
    for (const auto& button : buttons_) panel->addButton(button);
    panel->setDelegate(tipDelegate_);
    panel->showTips(point, touchedSize);
    tipWidget_ = addChild(panel);
    scene->addChild(engine::Ref<Node>(this), ladder::kItemTip, kTag);
}

void BaseBagItemTip::hideTip() {
    removeFromParent();
}

// Needs an earlier showTip(), which is where the kept point and size come from.
void BaseBagItemTip::update(const BagPageItemInfo& item) {
    item_ = item;
    showTip(keptPoint_, keptSize_);
}

void BaseBagItemTip::clearTipInfo() {
    lines_.clear();
    buttons_.clear();
}

void BaseBagItemTip::onChildRemoved(engine::Node& child) {
    if (&child == tipWidget_) removeFromParent();
}

void BaseBagItemTip::onButtondown(engine::Node* button) {
    // Nothing may touch the tip after hideTip(), as leaving the scene can release its last
    // reference.
    if (onPressed(button->tag())) hideTip();
}

void BaseBagItemTip::addLine(std::string body, Color color, std::string prefix, std::string suffix) {
    lines_.push_back({color, std::move(prefix), std::move(body), std::move(suffix)});
}

void BaseBagItemTip::addButton(std::string_view caption, int tag, bool dark) {
    auto made = dark ? darkButton(kTipButton.normal, caption) : button(kTipButton, caption);
    made->setTag(tag);
    // The press comes back to this tip, not to the delegate given to the panel.
    made->setDelegate(this);
    buttons_.push_back(std::move(made));
}

void BaseBagItemTip::addPriceLine(int price, Color color) {
    // The coin's name stands alone elsewhere, so the space before it is the line's own.
    addLine(formatText("%d %s", price, text("BAG_ITEMTIP_NAME_COIN")), color, text("BAG_ITEMTIP_TITLE_PRICE"));
}

void BaseBagItemTip::addLevelLine(int level, Color color) {
    addLine(std::to_string(level), color, text("BAG_ITEMTIP_TITLE_USELEVEL"), text("BAG_ITEMTIP_TAIL_LEVLE"));
}

void BaseBagItemTip::addDescription(const std::string& description) {
    addLine(description, kDescriptionColour);
}

void BaseBagItemTip::waitForAnswer() const {
    Helper::showWaitting(waitTime_, waitText_);
}

}  // namespace oblin
