/*
 * Builds a message box from pictures, buttons and text, and turns a press into a report and a
 * close. A box from createDialogWidget still has to be filled and shown by its caller, while ask
 * does both and stores two callbacks. Either way the press arrives in onButtondown. Title and
 * message hang from content_, which init creates, so neither can be added before init has run.
 */
#include "ui/widgets/DialogWidget.h"

#include "core/Ladder.h"
#include "ui/Layout.h"

namespace oblin {

// The root itself is not switched. Nodes that are not layers are left as they are but still
// searched, since layers may lie below them.
void setTouchEnabledBelow(engine::Node* root, bool enabled, const engine::Node* spared) {
    if (!root) return;
    // Switching touch off cancels a press, whose handler may change the list.
    for (const engine::Ref<engine::Node>& child : std::vector(root->children())) {
        if (child == spared) continue;
        if (dynamic_cast<engine::Layer*>(child.get())) child->setTouchEnabled(enabled);
        setTouchEnabledBelow(child, enabled, spared);
    }
}

engine::Ref<DialogWidget> DialogWidget::createDialogWidget(ButtonDelegate* delegate, ButtonType type) {
    auto dialog = engine::create<DialogWidget>(type);
    dialog->setDelegate(delegate);
    return dialog;
}

DialogWidget* DialogWidget::ask(Node* parent, std::string_view message, ButtonType type, WeakCallback onConfirm,
                                WeakCallback onCancel) {
    const auto dialog = createDialogWidget(nullptr, type);
    dialog->onConfirm_ = std::move(onConfirm);
    dialog->onCancel_ = std::move(onCancel);
    dialog->addContent(message);
    dialog->showDialog(parent);
    // Once shown, the parent keeps the box alive; the returned pointer holds no reference of its
    // own.
    return dialog;
}

bool DialogWidget::init(ButtonType type) {
    setUserData(kUserDataMark);
    // The buttons have this priority too, and are asked first because they enter the stage later.
    setTouchPriority(Button::kTouchPriority);
    setTouchEnabled(true);

    setSize(place(this, picture("9905015")).anchor(kLeftBottom)->size());
    if (type == ButtonType::One) {
        place(this, button(kDialogButton, kOkCaption), {262, 28}, kOnlyButtonTag).delegate(this);
    } else if (type == ButtonType::Two) {
        place(this, button(kDialogButton, kOkCaption), {198, 28}, kConfirmTag).delegate(this);
        place(this, button(kDialogButton, kCancelCaption), {325, 28}, kCancelTag).delegate(this);
    }
    // Title and message are placed in this node's own coordinates, so their x of 136 is half its
    // width of 272.
    content_ = place(this, engine::create<Node>(), {262, 68}).anchor(kMiddle);
    content_->setSize({272, 137});
    return true;
}

void DialogWidget::addTitleContent(std::string_view title, Color color, std::string_view fontName, float fontSize) {
    place(content_, picture("9905016"), {136, 121});
    place(content_, label(title, {fontName, fontSize, color}), {136, 120}).fit(content_->width());
}

void DialogWidget::addContent(std::string_view message, Color color, std::string_view fontName, float fontSize) {
    constexpr float kRoomAboveButtons = 66;
    constexpr float kSmallestFont = 11;
    engine::Label* body = place(content_, label(message, {fontName, fontSize, color}), {136, 78});
    wrapIfWider(*body, content_->width());
    // Shrinks by one point at a time. From the default 18 that is at most seven steps, down to 11,
    // and a text still too tall then keeps that size.
    while (body->height() > kRoomAboveButtons && body->fontSize() > kSmallestFont) {
        body->setFontSize(body->fontSize() - 1);
    }
}

void DialogWidget::showDialog(Node* parent) {
    if (parent) place(parent, engine::Ref(this), middleOf(parent) - middleOf(this)).z(ladder::onHost::kDialog);
}

void DialogWidget::onButtondown(Node* button) {
    if (button) {
        // Any tag but kCancelTag confirms, so the only button of a One box runs onConfirm_. A null
        // button just closes the box.
        if (delegate_) delegate_->onButtondown(button);
        (button->tag() == kCancelTag ? onCancel_ : onConfirm_)();
    }
    closeDialog();
}

}  // namespace oblin
