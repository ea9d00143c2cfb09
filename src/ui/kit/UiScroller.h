// What the list and the pager share: widgets on a content node that a finger drags behind a clip.
#pragma once

#include "ui/kit/Axis.h"
#include "ui/kit/ScissorLayer.h"

namespace oblin::com::tavelin {

// Anchored at its centre. The four touch operations may be forwarded by hand, and stand an end without a start.
class UiScroller : public UiObject {
public:
    ScissorLayer* getScissorLayer() const { return clip_; }
    // How far the content has moved from its start, in the direction of later items.
    float scrolled() const { return axis().depthOf(start_ - content_->position()); }

protected:
    void build(Size size, UiStyleEnum style, Vec2 start);

    Axis axis() const { return {style()}; }
    float viewLength() const { return axis().length(size()); }
    Vec2 contentPositionAt(float scrolled) const { return start_ - axis().atDepth(scrolled); }
    // The place in items_ under a point of this widget, when each is `step` long; may lie beyond them.
    int indexAt(Vec2 point, float step) const;
    UiObject* itemAt(int index) const;
    void append(const Ref<UiObject>& item);
    // Removes all items and goes back to the start.
    void clear();

    // How far the content should scroll on for a finger that has gone from the last point to this one.
    float pullTo(Vec2 point) const { return axis().depthOf(lastPoint_ - point); }

    ScissorLayer* clip_ = nullptr;
    Node* content_ = nullptr;
    std::vector<Ref<UiObject>> items_;
    Weak<UiObject> pressed_;
    Vec2 lastPoint_;

private:
    Vec2 start_;
};

}  // namespace oblin::com::tavelin
