/*
 * Routes touches through a tree of widgets. The dispatcher knows the widgets that have touch
 * enabled; those added with addUiObject are reached through their parent's itemForTouch, which
 * asks the deepest and latest first. widgets_ is kept beside the node's own children and decides
 * who is asked.
 */
#include "ui/kit/UiObject.h"

#include "engine/draw/Renderer.h"
#include "ui/kit/LayoutAssistant.h"
#include "ui/kit/UiHelper.h"
#include "ui/kit/UiTouchDispatcher.h"

namespace oblin::com::tavelin {

UiObject::UiObject() {
    setTouchEnabled(true);
}

Ref<UiObject> UiObject::createWithClaim(bool claim) {
    Ref<UiObject> widget = engine::create<UiObject>();
    widget->setClaimTouch(claim);
    return widget;
}

void UiObject::listenToTouches(bool listens) {
    if (listens) {
        UiTouchDispatcher::sharedDispatcher()->addUiDelegate(this);
    } else if (UiTouchDispatcher::exists()) {
        UiTouchDispatcher::sharedDispatcher()->removeUiDelegate(this);
    }
}

bool UiObject::isUiVisible() const {
    for (const Node* node = this; node; node = node->parent()) {
        // Plain nodes on the way up count only by their visibility, since they have no enabled
        // state.
        const auto* widget = dynamic_cast<const UiObject*>(node);
        if (!node->isVisible() || (widget && !widget->enabled_)) return false;
    }
    return true;
}

UiObject* UiObject::itemForTouch(const Touch& touch) {
    // A copy, because a child may change the list when it is asked.
    for (UiObject* child : std::vector<UiObject*>(widgets_.rbegin(), widgets_.rend())) {
        // A child that an earlier one took out of the tree during this touch is passed over.
        if (!child->parent() || child->isDisposed()) continue;
        if (UiObject* taker = child->itemForTouch(touch)) return taker;
    }
    // Visibility is checked first, so a hidden or disabled widget never sees the touch.
    return isUiVisible() && onTouchBegan(touch) ? this : nullptr;
}

Rect UiObject::rect(const Node* node) {
    return UiHelper::getNodeRect(node);
}

void UiObject::addUiObject(const Ref<UiObject>& child, int z) {
    if (!child || std::ranges::count(widgets_, child.get(), &Ref<UiObject>::get)) return;
    widgets_.push_back(child);
    // Without this the child would also hear from the dispatcher directly, beside what its parent
    // passes on.
    child->setTouchEnabled(false);
    addChild(child, z);
}

void UiObject::addUiObject(const Ref<UiObject>& child, int z, engine::Tag tag) {
    if (child) child->setTag(tag);
    addUiObject(child, z);
}

void UiObject::removeUiObject(UiObject* child) {
    std::erase_if(widgets_, [&](const Ref<UiObject>& listed) { return listed.get() == child; });
    removeChild(child);
}

void UiObject::alignUisInRows(unsigned columns, float paddingX, float paddingY, Vec2 origin) {
    UiHelper::alignItemsInRows(columns, {widgets_.begin(), widgets_.end()}, paddingX, paddingY, origin);
}

void UiObject::debugLayer() {
    LayoutAssistant::create(this, this, true, LayoutAssistant::kAboveAll);
}

void UiObject::draw(engine::Renderer& renderer, const Affine& world) {
    if (debugDraw_) UiHelper::drawOutline(renderer, {1, 1, width() - 1, height() - 1}, world, kGreen);
}

}  // namespace oblin::com::tavelin
