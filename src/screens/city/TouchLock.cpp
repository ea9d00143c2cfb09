#include "screens/city/TouchLock.h"

#include <algorithm>

#include "ui/BaseGameUILayer.h"
#include "ui/UiTopics.h"

namespace oblin {
namespace {

using engine::Node;

constexpr int kPanel = BaseGameUILayer::kPanelMark;
constexpr int kPopUp = BaseGameUILayer::kPopUpMark;
constexpr int kSpareNone = -1;

// Leaves alone whatever bears the spared mark, with all below it. Switching a button off also cancels its press.
void setTouchable(Node& node, bool touchable, int sparedMark) {
    if (node.userData() == sparedMark) return;
    if (dynamic_cast<engine::Layer*>(&node)) node.setTouchEnabled(touchable);
    for (const auto& child : std::vector(node.children())) setTouchable(*child, touchable, sparedMark);
}

}  // namespace

TouchLock::TouchLock(Node& hud) : hud_(hud) {
    subscriptions_.observe(kPanelOpened, [this] { setOthersTouchable(false); });
    subscriptions_.observe(kLastPanelClosed, [this] { setOthersTouchable(true); });
    subscriptions_.observe(kPopUpOpened, [this] { onPopUpChanged(true); });
    subscriptions_.observe(kPopUpClosed, [this] { onPopUpChanged(false); });
    hud.whenDisposed([this] { subscriptions_.clear(); });
}

void TouchLock::setOthersTouchable(bool touchable) {
    for (const auto& child : std::vector(hud_.children()))
        setTouchable(*child, touchable, popUpOpen_ ? kPopUp : kPanel);
}

void TouchLock::onPopUpChanged(bool open) {
    popUpOpen_ = open;
    if (open) return setOthersTouchable(false);

    // The pop-up had locked the panels too. They get the touches back first, and the rest only when there is none.
    const std::vector children = hud_.children();
    const auto isPanel = [](const Node* child) { return child->userData() == kPanel; };
    const bool panelOpen = std::ranges::any_of(children, isPanel);
    for (const auto& child : children) setTouchable(*child, !panelOpen || isPanel(child), kSpareNone);
}

}  // namespace oblin
