/*
 * Keeps the enabled and selected state of a menu entry and shows it. The base class stores the
 * flags and then calls showState; PictureItem answers by showing one of up to three child
 * pictures, while LabelItem overrides the state changes themselves to zoom or grey its label.
 * Activation runs the callback only while enabled.
 */
#include "engine/controls/MenuItem.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"

namespace oblin::engine {
namespace {

constexpr std::string_view kDefaultFont = "Arial";
constexpr float kDefaultFontSize = 32;
constexpr Color kDisabledWords{126, 126, 126};
constexpr float kPressedZoom = 1.2f;
constexpr float kZoomSeconds = 0.1f;

}  // namespace

MenuItem::MenuItem() {
    // Centred, as Menu's alignment expects. The call is qualified because overrides are not in
    // effect during construction.
    Node::setAnchor({0.5f, 0.5f});
}

bool MenuItem::init(Callback callback) {
    setCallback(std::move(callback));
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::select() {
    selected_ = true;
    showState();
}

void MenuItem::unselect() {
    selected_ = false;
    showState();
}

void MenuItem::activate() {
    // A copy, because the callback may set another.
    if (const Callback callback = callback_; callback && enabled_) callback(*this);
}

// ---- PictureItem

bool PictureItem::init(const Ref<Node>& normal, const Ref<Node>& selected, Callback callback) {
    setNormalPicture(normal);
    // One node cannot fill two slots, so the selected slot stays empty and showState falls back to
    // the normal picture.
    if (selected.get() != normal.get()) setSelectedPicture(selected);
    return MenuItem::init(std::move(callback));
}

void PictureItem::setNormalPicture(const Ref<Node>& picture) {
    replace(normalPicture_, picture);
    if (picture) setSize(picture->size());
}

// The slots are plain pointers to children that the node owns. A null picture just empties the
// slot.
void PictureItem::replace(Node*& slot, const Ref<Node>& picture) {
    if (slot == picture.get()) return;
    removeChild(slot);
    if (picture) picture->setAnchor({});
    slot = addChild(picture);
    showState();
}

// Clears the slot however the child was removed, so no pointer to it is left behind.
void PictureItem::onChildRemoved(Node& child) {
    for (Node** slot : {&normalPicture_, &selectedPicture_, &disabledPicture_}) {
        if (*slot == &child) *slot = nullptr;
    }
}

void PictureItem::showState() {
    // Disabled takes precedence over selected, and a state without its own picture shows the
    // normal one.
    Node* own = !isEnabled() ? disabledPicture_ : isSelected() ? selectedPicture_ : nullptr;
    const Node* shown = own ? own : normalPicture_;
    for (Node* picture : pictures()) {
        if (picture) picture->setVisible(picture == shown);
    }
}

void PictureItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* picture : pictures()) {
        if (picture) picture->setOpacity(opacity);
    }
}

void PictureItem::setTint(Color tint) {
    Node::setTint(tint);
    for (Node* picture : pictures()) {
        if (picture) picture->setTint(tint);
    }
}

// ---- LabelItem

bool LabelItem::init(const Ref<Node>& label, Callback callback) {
    if (!label) return false;
    label->setAnchor({});
    label_ = addChild(label);
    setSize(label->size());
    return MenuItem::init(std::move(callback));
}

bool LabelItem::init(std::string_view text, Callback callback) {
    return init(create<Label>(text, kDefaultFont, kDefaultFontSize), std::move(callback));
}

void LabelItem::setEnabled(bool enabled) {
    // Disabling twice would otherwise store the grey as the tint to restore.
    if (enabled == isEnabled()) return;
    if (!enabled) enabledTint_ = label_->tint();
    label_->setTint(enabled ? enabledTint_ : kDisabledWords);
    MenuItem::setEnabled(enabled);
}

void LabelItem::select() {
    // The scale is noted only at rest. Pressed again while shrinking back at 1.1, the label would
    // take that as its normal size and grow to 1.32 instead of 1.2.
    if (!isSelected() && !(zoom_ && zoom_->isRunning())) restingScale_ = scaleX();
    MenuItem::select();
    zoomTo(restingScale_ * kPressedZoom);
}

void LabelItem::unselect() {
    // Tested before the base clears the flag; without a press, restingScale_ has not been taken
    // for this one.
    if (isSelected()) zoomTo(restingScale_);
    MenuItem::unselect();
}

void LabelItem::zoomTo(float scale) {
    // The old zoom is stopped first, or two actions would write the scale at once.
    stopAction(zoom_);
    zoom_ = run(act::scaleTo(kZoomSeconds, scale));
}

void LabelItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    label_->setOpacity(opacity);
}

// While disabled the words stay grey, and take the tint once enabled again.
void LabelItem::setTint(Color tint) {
    Node::setTint(tint);
    if (isEnabled()) {
        label_->setTint(tint);
    } else {
        enabledTint_ = tint;
    }
}

}  // namespace oblin::engine
