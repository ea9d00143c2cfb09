#include "ui/widgets/TabButton.h"

#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "ui/widgets/Button.h"

namespace oblin {

void TabButton::addButton(Vec2 at, std::string_view normal, std::string_view selected, std::string_view normalLabel,
                          std::string_view selectedLabel) {
    tabs_.push_back({place(this, Button::create(at, {normal, selected})).delegate(this),
                     place(this, picture(normalLabel), at), place(this, picture(selectedLabel), at)});
    changeState(shown_);
}

void TabButton::addTab(Vec2 at, std::string_view normalLabel, std::string_view selectedLabel) {
    addButton(at, "9901030", "9901031", normalLabel, selectedLabel.empty() ? normalLabel : selectedLabel);
}

void TabButton::changeState(unsigned index) {
    shown_ = index;
    for (unsigned at = 0; const Tab& tab : tabs_) {
        const bool chosen = at++ == index;
        chosen ? tab.button->setSelect() : tab.button->setUnselect();
        tab.normalLabel->setVisible(!chosen);
        tab.selectedLabel->setVisible(chosen);
    }
}

void TabButton::exchangeState(unsigned index) {
    current_ = index;
    changeState(index);
}

unsigned TabButton::rebackState() {
    exchangeState(previous_);
    return current_;
}

void TabButton::onButtondown(Node* button) {
    const auto pressed = std::ranges::find(tabs_, button, &Tab::button);
    if (pressed == tabs_.end()) return;
    const auto index = static_cast<unsigned>(pressed - tabs_.begin());
    changeState(index);
    if (index == current_) return;
    previous_ = std::exchange(current_, index);
    if (delegate_) delegate_->onTabButtonDown(index);
}

// A finger that slides off the current tab unselects its button, which would leave no tab looking current.
void TabButton::onClickUp(Node* button) {
    if (button == buttonAt(shown_)) after(0, [this] { changeState(shown_); });
}

}  // namespace oblin
