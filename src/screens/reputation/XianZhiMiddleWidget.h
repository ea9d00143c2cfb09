// The rank screen's middle column: the page of the next rank, or of the one chosen in the list, in a list box
// that scrolls it.
#pragma once

#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
}
class XianZhiMiddleData;

class XianZhiMiddleWidget : public Screen<engine::Node> {
public:
    static constexpr int kListTag = 1;

    bool init();
    // While set, the page is that of a rank chosen in the list.
    void setIsCurLv(bool chosen) { chosen_ = chosen; }
    bool isChosen() const { return chosen_; }
    void refreshUi(int level);
    void initListBox(int level);

    XianZhiMiddleData* page() const { return page_; }
    com::tavelin::UiListBox* list() const { return list_; }
    bool showsMoreBelow() const { return moreBelow_->isVisible(); }

private:
    void update(float dt) override;

    bool chosen_ = false;
    engine::Node* nextHeader_ = nullptr;
    engine::Node* chosenHeader_ = nullptr;
    engine::Node* moreBelow_ = nullptr;
    com::tavelin::UiListBox* list_ = nullptr;
    XianZhiMiddleData* page_ = nullptr;
};

}  // namespace oblin
