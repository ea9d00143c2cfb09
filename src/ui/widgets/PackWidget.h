// A grid of item slots. It takes every touch that it is offered, and reports the slots on which one ends.
#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/UiObject.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class PackWidget : public com::tavelin::UiObject {
public:
    using Nodes = std::vector<Node*>;

    // Centred on `start`; each slot's tag is its index. The slots stand half the spacing apart.
    static engine::Ref<PackWidget> createPack(std::string_view slotPicture, int count, unsigned perRow, float spacingX,
                                              float spacingY, Vec2 start = {});

    void addItem(const engine::Ref<Node>& slot, int z) { addTo(slots_, slot, z); }
    void removeItem(Node* slot) { removeChild(slot); }
    void removeAllItem() { removeAll(slots_); }
    // Null for an index outside the slots.
    Node* getItem(int index) const { return index >= 0 && index < std::ssize(slots_) ? slots_[index] : nullptr; }
    const Nodes& items() const { return slots_; }
    static void alignItemsInRows(const Nodes& nodes, unsigned perRow, float spacingX, float spacingY, Vec2 start);

    // Pictures laid over the slots. They line up from the first slot on, with the grid's start point for a spacing.
    void addIcon(const engine::Ref<Node>& icon, int z) { addTo(icons_, icon, z); }
    void alignIcons();
    void removeIcons() { removeAll(icons_); }

    void setDelegate(PackDelegate* delegate) { delegate_ = delegate; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addTo(Nodes& list, const engine::Ref<Node>& node, int z);
    void removeAll(Nodes& list);
    void onChildRemoved(Node& child) override;

    Nodes slots_;
    Nodes icons_;
    DelegatePtr<PackDelegate> delegate_;
    unsigned perRow_ = 1;
    Vec2 start_;
};

}  // namespace oblin
