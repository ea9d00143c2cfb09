// One rank in the rank screen's list: its name on a band that lights when chosen, and a mark once reached.
#pragma once

#include "ui/kit/UiObject.h"

namespace oblin {

class XianZhiListWidgetDelegate {
public:
    virtual void onListBtnDown(int /*level*/) {}

protected:
    ~XianZhiListWidgetDelegate() = default;
};

class XianZhiListWidget : public com::tavelin::UiObject {
public:
    static constexpr Size kSize{225, 48};

    bool init(int level, XianZhiListWidgetDelegate* delegate);

    int level() const { return level_; }
    void showSelected(bool selected);
    bool isShownSelected() const;
    void showReached(bool reached);
    bool isShownReached() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    int level_ = 0;
    XianZhiListWidgetDelegate* delegate_ = nullptr;
    engine::Node* normal_ = nullptr;
    engine::Node* selected_ = nullptr;
    engine::Node* reached_ = nullptr;
};

}  // namespace oblin
