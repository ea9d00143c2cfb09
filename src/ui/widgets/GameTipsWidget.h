// The information panel that opens beside something touched: lines of text, and buttons or a menu under them. A touch
// outside closes it. Fill it, call showTips once, and add it to a node that covers the screen.
#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/UiObject.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class Button;

class GameTipsWidget : public com::tavelin::UiObject {
public:
    static engine::Ref<GameTipsWidget> create() { return engine::create<GameTipsWidget>(); }
    GameTipsWidget();

    // Top to bottom. The two flags change nothing.
    void addString(std::string_view line, Color color = kWhite, bool = false, bool = false);
    // Left to right.
    void addButton(const engine::Ref<Button>& button);
    void addTextButtons(const engine::Ref<Node>& menu);

    // Lays the panel out and puts it beside the thing of that size at that point of the screen.
    void showTips(Vec2 point, Size touchedSize = {});
    // The centre of such a panel: on the side that has more room, and on the screen.
    static Vec2 placeBeside(Vec2 point, Size touchedSize, Size panel);
    // Null before showTips.
    Node* background() const { return background_; }

    void setDelegate(GameTipDelegate* delegate) { delegate_ = delegate; }
    void removeFormParent() { removeFromParent(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { heldUntilTouchEnds_.reset(); }

private:
    // Each makes the content as much larger as it needs.
    void layOutLines(Size& content);
    void layOutButtons(Size& content);
    void layOutMenu(Size& content);

    Node* content_ = nullptr;
    Node* background_ = nullptr;
    Node* menu_ = nullptr;
    std::vector<Node*> lines_;
    std::vector<Button*> buttons_;
    DelegatePtr<GameTipDelegate> delegate_;
    // The touch that closes the panel still has its end to report.
    engine::Ref<Node> heldUntilTouchEnds_;
};

}  // namespace oblin
