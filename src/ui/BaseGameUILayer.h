// The base of the modal feature panels: it takes every touch that reaches it, draws the standard window and counts
// itself as open while it is on stage. A subclass's init need not call any other.
#pragma once

#include <string_view>

#include "ui/Screen.h"

namespace oblin {

// Whom a spending box asks on behalf of: its OK calls onWarningOpation(kind).
class SpendingListener {
public:
    // The player agreed to spend.
    virtual void onWarningOpation(int /*kind*/) {}

protected:
    ~SpendingListener() = default;
};

class BaseGameUILayer : public ScreenLayer, public SpendingListener {
public:
    // Behind buttons and the widget kit, so those below a panel stay live unless their owner locks them.
    static constexpr int kTouchPriority = 1;
    static constexpr int kDefaultZ = 100;
    static constexpr int kBackgroundTag = 1000;
    // The user data by which the HUD's touch lock knows what to spare.
    static constexpr int kPanelMark = 10000;
    static constexpr int kPopUpMark = 10002;

    BaseGameUILayer();

    // Where the lower left corner must be for the panel to stand centred, a little low.
    virtual Vec2 getCenterAnchorZero() const;
    virtual void setPositionToCenterAnchorZero() { setPosition(getCenterAnchorZero()); }

    // The close button's action.
    virtual void menuCloseCallback(engine::Node* sender = nullptr);
    // The panel takes the size; the window's head stands above it. The title is a picture.
    void createDialog(Size size, std::string_view title = {});
    // Gives the close button.
    Button* createDialogWithCloseBtn(Size size, std::string_view title = {});

    // Asks in a warning box, unless the player has had enough of this kind on this panel, and then calls
    // onWarningOpation(kind). The text is "r,g,b##words&&r,g,b##words".
    void confirmSpending(std::string_view coloredText, int kind);

    // A pop-up has notifications of its own and is not counted. Set it before the panel enters.
    void setPopUp(bool popUp) { popUp_ = popUp; }
    bool isPopUp() const { return popUp_; }
    // The one screen of a scene of its own is no panel over anything: it is neither counted nor announced, and
    // halts nobody. Set it before the panel enters.
    void setSceneScreen(bool alone) { sceneScreen_ = alone; }

    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    // In place of onEnter and onExit: after the panel was counted, and before and after it is no longer.
    virtual void onOpened() {}
    virtual void onClosing() {}
    virtual void onClosed() {}

private:
    void onEnter() final;
    void onExit() final;

    bool popUp_ = false;
    bool sceneScreen_ = false;
};

}  // namespace oblin
