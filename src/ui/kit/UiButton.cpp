/*
 * Both groups share the item list and touched_, but use touched_ differently. In the plain group
 * it is the item under the finger and is cleared when the touch ends; in the radio group it is the
 * selected item and outlives the touch. Touch handlers change the look first and run callbacks on
 * release.
 */
#include "ui/kit/UiButton.h"

#include "ui/kit/Axis.h"
#include "ui/kit/UiHelper.h"

namespace oblin::com::tavelin {
namespace {

UiButton::Callback defaultCallback;

template <class Group>
Ref<Group> groupOf(const UiButton::Items& items) {
    Ref<Group> group = engine::create<Group>();
    group->initWithItems(items);
    return group;
}

}  // namespace

Ref<UiButton> UiButton::buttonWithItems(const Items& items) {
    return groupOf<UiButton>(items);
}

bool UiButton::initWithItems(const Items& items) {
    // Each item's z is its index, so later items lie above earlier ones. Nulls and duplicates are
    // dropped by addItem() and leave no gap in the numbering.
    for (const Ref<Item>& item : items) addItem(item, static_cast<int>(items_.size()));
    if (!items_.empty()) setSize(items_.front()->size());
    return true;
}

void UiButton::setDefaultCallback(Callback callback) {
    defaultCallback = std::move(callback);
}

void UiButton::callDefaultStaticCb() {
    if (defaultCallback) defaultCallback();
}

void UiButton::addItem(const Ref<Item>& item, int z) {
    if (!item || std::ranges::count(items_, item.get(), &Ref<Item>::get)) return;
    items_.push_back(item);
    addChild(item, z);
}

void UiButton::removeItem(Item* item) {
    // Keeps a touch in progress from activating an item that has left the group. In a radio group
    // it also clears the selection.
    if (touched_.get() == item) touched_.reset();
    std::erase_if(items_, [&](const Ref<Item>& listed) { return listed.get() == item; });
    removeChild(item);
}

void UiButton::removeAllItem() {
    while (!items_.empty()) removeItem(items_.front());
}

void UiButton::alignItemsInRows(unsigned columns, float paddingX, float paddingY, Vec2 origin) {
    UiHelper::alignItemsInRows(columns, {items_.begin(), items_.end()}, paddingX, paddingY, origin);
}

void UiButton::alignItems(UiStyleEnum style, float padding) {
    const Axis axis{style};
    // Starts one padding short because n items have n - 1 gaps. Lengths 40 and 60 with padding 10
    // total 110, so the edge starts at -55 and centred anchors land at -35 and 25. The result is
    // centred on zero as long as the items are the group's only children.
    float total = -padding;
    for (const Ref<Item>& item : items_) total += axis.length(rect(item).size()) + padding;
    float edge = -total / 2;
    for (const Ref<Node>& child : children()) {
        const float length = axis.length(rect(child).size());
        child->setPosition(axis.atDepth(edge + length * axis.of(child->anchor())));
        edge += length + padding;
    }
}

bool UiButton::onTouchBegan(const Touch& touch) {
    Item* item = itemUnder(touch);
    if (!item || !item->isEnabled()) return false;
    touched_ = item;
    item->select();
    return true;
}

void UiButton::onTouchMoved(const Touch& touch) {
    Item* item = itemUnder(touch);
    if (item == touched_.get()) return;
    if (touched_) touched_->unselect();
    // Null once the finger has slid off the items, and lifting it there activates nothing.
    touched_ = item;
    if (item) item->select();
}

void UiButton::onTouchEnded(const Touch& touch) {
    // Taken before the cancel, which clears touched_ and restores the look ahead of both
    // callbacks.
    Item* item = touched_;
    UiButton::onTouchCancelled(touch);
    if (!item) return;
    callDefaultStaticCb();
    item->activate();
}

void UiButton::onTouchCancelled(const Touch&) {
    if (Item* item = std::exchange(touched_, nullptr)) item->unselect();
}

// ---- UiRadioButton

Ref<UiRadioButton> UiRadioButton::radioWithItems(const Items& items) {
    return groupOf<UiRadioButton>(items);
}

void UiRadioButton::setSelectItem(Item* item) {
    // An item outside the group, null included, changes nothing. onTouchMoved() relies on this to
    // keep the selection when the finger leaves the items.
    if (!std::ranges::count(items(), item, &Ref<Item>::get)) return;
    for (const Ref<Item>& other : items()) {
        if (other.get() != item) other->unselect();
    }
    item->select();
    touched_ = item;
}

void UiRadioButton::setSelectIndex(std::size_t index) {
    if (index < items().size()) setSelectItem(items()[index]);
}

void UiRadioButton::select(std::size_t index) {
    // Checked here too, because the guard in setSelectIndex() does not cover the activation below.
    if (index >= items().size()) return;
    setSelectIndex(index);
    items()[index]->activate();
}

bool UiRadioButton::onTouchBegan(const Touch& touch) {
    if (!UiButton::onTouchBegan(touch)) return false;
    setSelectItem(touched_);
    return true;
}

void UiRadioButton::onTouchMoved(const Touch& touch) {
    if (Item* item = itemUnder(touch); item != touched_.get()) setSelectItem(item);
}

void UiRadioButton::onTouchEnded(const Touch&) {
    Item* item = touched_;
    if (!item) return;
    item->activate();
    // Looked up after the callback, which may have changed the list: if the item is gone,
    // selectIndex_ stays as it was. During the callback getSelectIndex() still gives the earlier
    // choice, while getSelectIetm() gives the new one.
    const auto found = std::ranges::find(items(), item, &Ref<Item>::get);
    if (found != items().end()) selectIndex_ = static_cast<int>(found - items().begin());
}

}  // namespace oblin::com::tavelin
