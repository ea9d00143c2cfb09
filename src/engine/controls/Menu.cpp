/*
 * Follows a finger from touch to release. A touch is accepted only on a usable item in view; from
 * then on `press` moves the selection to whatever item lies under the finger, and lifting it
 * activates the one still pressed. pressed_ is weak, since callbacks may remove items.
 */
#include "engine/controls/Menu.h"

namespace oblin::engine {
namespace {

// What has scrolled or been clipped out of view still lies there, perhaps over other controls.
bool isScrolledAway(const Node& node, Vec2 world) {
    // Any ancestor may clip, not just the nearest, so the whole chain is asked.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren() && !above->containsWorldPoint(world)) return true;
    }
    return false;
}

}  // namespace

Menu::Menu() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::init(const Ref<MenuItem>& firstItem) {
    addChild(firstItem);
    return true;
}

void Menu::alignHorizontally(float padding) {
    align({1, 0}, padding);
}

void Menu::alignVertically(float padding) {
    align({0, -1}, padding);
}

// Items are taken to be anchored at their centres. Widths 20 and 40 with padding 5 total 65: the
// edge starts at -32.5 and the centres fall at -22.5 and 12.5.
void Menu::align(Vec2 direction, float padding) {
    const auto lengthOf = [&](const Node& item) {
        return direction.x != 0 ? item.width() * item.scaleX() : item.height() * item.scaleY();
    };
    float total = -padding;
    for (const Ref<Node>& item : children()) total += lengthOf(*item) + padding;
    float edge = -total / 2;
    for (const Ref<Node>& item : children()) {
        item->setPosition(direction * (edge + lengthOf(*item) / 2));
        edge += lengthOf(*item) + padding;
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::cancelPress() {
    tracking_ = false;
    press(nullptr);
}

void Menu::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& child : children()) child->setOpacity(opacity);
}

void Menu::setTint(Color tint) {
    Node::setTint(tint);
    for (const Ref<Node>& child : children()) child->setTint(tint);
}

void Menu::press(MenuItem* item) {
    MenuItem* before = std::exchange(pressed_, item).get();
    // Moving within one item does not select it again.
    if (before == item) return;
    if (before) before->unselect();
    if (item) item->select();
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isShown()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item || isScrolledAway(*this, touch.location)) return false;
    tracking_ = true;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Off all items nothing is pressed, but tracking goes on, so sliding back selects again.
    if (tracking_) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // Kept because cancelPress clears pressed_. Activation comes last, when the menu is ready for
    // another touch.
    const Weak<MenuItem> item = pressed_;
    cancelPress();
    // Unselecting may have removed it.
    if (item && item->parent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    cancelPress();
}

}  // namespace oblin::engine
