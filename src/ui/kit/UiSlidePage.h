// A pager: each swipe turns one page, however long or fast it is.
#pragma once

#include "ui/kit/UiScroller.h"

namespace oblin::com::tavelin {

class UiSlidePage : public UiScroller {
public:
    using Callback = std::function<void(UiSlidePage&)>;

    static Ref<UiSlidePage> create(Size size, UiStyleEnum style);
    bool init(Size size, UiStyleEnum style);

    // A page is placed by its centre.
    void addItem(const Ref<UiObject>& page);
    void removeAllItem();
    UiObject* getItemAtPageIndex(int index) const { return itemAt(index); }
    int getPageCount() const { return static_cast<int>(items_.size()); }

    // The first is called when a slide has ended, the second at every touch that reaches the pager, also outside it.
    void setTarget(Callback pageChanged, Callback touchBegan = {});

    int getCurrentPage() const { return currentPage_; }
    // At once, and without a callback.
    void setCurrentPage(int page);
    bool getSlideState() const override { return sliding_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void slidePage();
    void slideCallback();
    Vec2 positionOfPage(int page) const { return contentPositionAt(static_cast<float>(page) * viewLength()); }

    Callback pageChanged_;
    Callback touchBegan_;
    Vec2 startPoint_;
    int currentPage_ = 0;
    bool sliding_ = false;
};

}  // namespace oblin::com::tavelin
