// The plain message box. It blocks whatever lies below, and closes itself when one of its buttons is pressed.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "ui/WeakCallback.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class Button;

// With any other value there is no button, and only the owner can close the box.
enum class ButtonType { None = 0, One = 999, Two = 1001 };

// Switches touch on or off for every layer below the root, but for the spared node and what is below that.
void setTouchEnabledBelow(engine::Node* root, bool enabled, const engine::Node* spared = nullptr);

class DialogWidget : public engine::Layer, public ButtonDelegate {
public:
    // The tags of its buttons, as the delegate sees them.
    static constexpr int kConfirmTag = 999;
    static constexpr int kCancelTag = 1000;
    static constexpr int kOnlyButtonTag = 100001;
    static constexpr int kUserDataMark = 1000;

    static engine::Ref<DialogWidget> createDialogWidget(ButtonDelegate* delegate, ButtonType type);
    // Creates, fills and shows one in a single step.
    static DialogWidget* ask(Node* parent, std::string_view message, ButtonType type, WeakCallback onConfirm = {},
                             WeakCallback onCancel = {});
    bool init(ButtonType type);

    void addTitleContent(std::string_view title, Color color = kWhite, std::string_view fontName = "Arial",
                         float fontSize = 18);
    void addContent(std::string_view message, Color color = kWhite, std::string_view fontName = "Arial",
                    float fontSize = 18);

    // In the middle of the parent.
    void showDialog(Node* parent);
    // Has no effect: a dialog always belongs to the screen that asks.
    void showDialogAtRunningScene() {}
    void closeDialog() { removeFromParent(); }

    void setDelegate(ButtonDelegate* delegate) { delegate_ = delegate; }
    void setParentTouchEnable(Node* node, bool enabled) { setTouchEnabledBelow(node, enabled); }

    void onButtondown(Node* button) override;
    // Under a hidden parent it cannot be answered, so it must not block.
    bool onTouchBegan(const engine::Touch&) override { return isShown(); }

private:
    DelegatePtr<ButtonDelegate> delegate_;
    WeakCallback onConfirm_;
    WeakCallback onCancel_;
    Node* content_ = nullptr;
};

}  // namespace oblin
