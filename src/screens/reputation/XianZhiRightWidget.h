// The rank screen's right column: every rank in a list, those reached marked and the next one chosen. Touching a
// rank shows its page in the middle column.
#pragma once

#include "screens/reputation/XianZhiListWidget.h"
#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
}
class XianZhiMiddleWidget;

class XianZhiRightWidget : public Screen<engine::Node>, public XianZhiListWidgetDelegate {
public:
    static constexpr int kListTag = 100;
    static constexpr int kNone = -1;

    bool init();
    void setBrotherWidget(XianZhiMiddleWidget* middle) { middle_ = middle; }
    // Marks the ranks below `level` reached and chooses that one, if the list has it.
    void refreshUi(int level);
    void onListBtnDown(int level) override;

    int selectedIndex() const { return selected_; }
    XianZhiListWidget* item(int index) const;
    int itemCount() const { return static_cast<int>(items_.size()); }

private:
    XianZhiMiddleWidget* middle_ = nullptr;
    com::tavelin::UiListBox* list_ = nullptr;
    std::vector<XianZhiListWidget*> items_;
    int selected_ = kNone;
};

}  // namespace oblin
