/*
 * Keeps slots and icons as children, with a list of plain pointers for each kind. Nodes enter a
 * list through addTo and leave it through removeAll or onChildRemoved. createPack lines up the
 * slots it makes, but a slot added later stays where it is until the rows are aligned again.
 */
#include "ui/widgets/PackWidget.h"

#include "ui/kit/UiHelper.h"
#include "ui/layout/Pictures.h"

namespace oblin {

engine::Ref<PackWidget> PackWidget::createPack(std::string_view slotPicture, int count, unsigned perRow, float spacingX,
                                               float spacingY, Vec2 start) {
    auto pack = engine::create<PackWidget>();
    pack->setClaimTouch(true);
    pack->perRow_ = perRow;
    pack->start_ = start;
    const engine::FramePtr frame = pictureFrame(slotPicture);
    // Without a frame the loop does not run, and the pack comes back empty.
    for (int index = 0; frame && index < count; ++index) {
        const auto slot = picture(frame);
        slot->setTag(index);
        pack->addItem(slot, 1);
    }
    alignItemsInRows(pack->slots_, perRow, spacingX, spacingY, start);
    return pack;
}

void PackWidget::alignItemsInRows(const Nodes& nodes, unsigned perRow, float spacingX, float spacingY, Vec2 start) {
    kit::UiHelper::alignItemsInRows(perRow, nodes, spacingX, spacingY, start);
}

void PackWidget::alignIcons() {
    if (!slots_.empty()) kit::UiHelper::alignItemsAtStartPos(perRow_, icons_, start_, slots_.front()->position());
}

void PackWidget::onTouchEnded(const engine::Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    // The delegate may rebuild the grid.
    for (Node* slot : Nodes(slots_)) {
        // Bounding boxes are in the pack's coordinates, hence the local point, while the delegate
        // gets the slot's position in the world.
        if (delegate_ && slot->parent() == this && slot->isVisible() && slot->boundingBox().contains(point)) {
            delegate_->onPackClick(slot, toWorld(slot->position()));
        }
    }
}

void PackWidget::addTo(Nodes& list, const engine::Ref<Node>& node, int z) {
    // A null node or one already in the list is ignored.
    if (node && std::ranges::find(list, node.get()) == list.end()) list.push_back(addChild(node, z));
}

void PackWidget::removeAll(Nodes& list) {
    // The list is emptied first, because onChildRemoved erases from it and would disturb a loop
    // over it.
    for (Node* node : std::exchange(list, {})) removeChild(node);
}

void PackWidget::onChildRemoved(Node& child) {
    std::erase(slots_, &child);
    std::erase(icons_, &child);
}

}  // namespace oblin
