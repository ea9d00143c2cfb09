// A scrolling list of widgets whose fling comes to rest on a whole row. Rows get their touches from the list:
// began, then ended for a tap or cancelled for a drag.
#pragma once

#include <optional>

#include "ui/kit/UiScroller.h"

namespace oblin::com::tavelin {

// For a screen that loads its rows a page at a time.
class TouchMoveDelegate {
public:
    virtual ~TouchMoveDelegate() = default;

    virtual void onTouchMoveDelegate(int /*page*/) {}
};

class UiListBox : public UiScroller {
public:
    // A row of a vertical list stands half its width left of the list's middle, at it, or as far to the right.
    // Left suits rows anchored at their left edge, Center those anchored at their centre.
    enum class Alignment { Left, Center, Right };
    // How far a finger moves along the list before the touch is a drag of it.
    static constexpr float kDragThreshold = 10;

    // A step of 0 or less is taken from the first row.
    static Ref<UiListBox> createWithSize(Size size, float itemStep, UiStyleEnum style);
    bool init(Size size, float itemStep, UiStyleEnum style);

    // For the rows added from now on.
    void setItemAlignment(Alignment alignment) { alignment_ = alignment; }
    // In a vertical list, removing a row then leaves the others where they are.
    void setKeepItemsOnRemove(bool keeps) { keepsItemsOnRemove_ = keeps; }

    void addItem(const Ref<UiObject>& row);
    // Shows it above the others; in the order of items it is still the last.
    void addItemFromTop(const Ref<UiObject>& row);
    void removeItem(UiObject* row);
    void removeAllItem() { clear(); }
    UiObject* getItemObjectAtIndex(int index) const { return itemAt(index); }
    int getItemCount() const { return static_cast<int>(items_.size()); }

    // Glides to the nearest whole row; false when it rests on one.
    bool slideToAlign();
    // Flings as if a finger had gone up by so much, or for 0 or less by the first row's width.
    void glideListBox(float value);
    // To the place where the last row shows in full.
    void glideToEnd();
    // At once to the place where that row leads, or as near as the end of the list allows.
    void showItem(int index);

    // The delegate, which must outlive the list, hears when a drag nears a page that has not been loaded.
    void setTouchMoveDelegate(TouchMoveDelegate* delegate, float rowHeight, int rowsPerPage, float viewHeight,
                              float startOffset, int pagesLoaded);
    void setHaveUpdatePage(int pagesLoaded) { paging_.pagesLoaded = pagesLoaded; }

    void setPosition(Vec2 position) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Paging {
        static constexpr int kUnset = -1;

        void follow(float fingerY);
        void endDrag();

        TouchMoveDelegate* delegate = nullptr;
        float rowHeight = kUnset;
        int rowsPerPage = kUnset;
        float viewHeight = kUnset;
        float startOffset = 0;
        int pagesLoaded = kUnset;
        float dragged = 0;
        std::optional<float> firstY;
    };

    bool accept(const Ref<UiObject>& row);
    void placeRow(UiObject& row, int slot) const;
    float scrollRange() const { return step_ * static_cast<float>(items_.size()) - viewLength(); }
    bool scrollBy(float pull);
    float flingTarget(float pull) const;
    void glideTo(float scrolled);
    void showRowsInView();
    void releaseRow(const Touch& touch, bool tapped);

    Paging paging_;
    Vec2 previousPoint_;
    std::int64_t lastMoveMilliseconds_ = 0;
    float step_ = 0;
    Alignment alignment_ = Alignment::Left;
    bool keepsItemsOnRemove_ = false;
    bool dragging_ = false;
};

}  // namespace oblin::com::tavelin
