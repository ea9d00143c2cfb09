// A strip of tabs of which one is current. The first one added starts so.
#pragma once

#include <string_view>
#include <vector>

#include "ui/layout/Group.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class Button;

class TabButton : public Group, public ButtonDelegate {
public:
    static engine::Ref<TabButton> create() { return engine::create<TabButton>(); }

    // All four are pictures.
    void addButton(Vec2 at, std::string_view normal, std::string_view selected, std::string_view normalLabel,
                   std::string_view selectedLabel);
    // On the standard tab pictures. Without a selected label the normal one serves for both.
    void addTab(Vec2 at, std::string_view normalLabel, std::string_view selectedLabel = {});
    void setDelegate(TabDelegate* delegate) { delegate_ = delegate; }

    unsigned currentIndex() const { return current_; }
    // Null for an index past the last tab.
    Button* buttonAt(unsigned index) const { return index < tabs_.size() ? tabs_[index].button : nullptr; }

    // None of these three tells the delegate. The first changes only the look.
    void changeState(unsigned index);
    void exchangeState(unsigned index);
    // Back to the tab before the last press.
    unsigned rebackState();

    void onButtondown(Node* button) override;
    void onClickUp(Node* button) override;

private:
    struct Tab {
        Button* button;
        Node* normalLabel;
        Node* selectedLabel;
    };

    std::vector<Tab> tabs_;
    DelegatePtr<TabDelegate> delegate_;
    unsigned current_ = 0;
    unsigned previous_ = 0;
    unsigned shown_ = 0;
};

}  // namespace oblin
