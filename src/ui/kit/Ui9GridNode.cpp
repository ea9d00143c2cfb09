/*
 * Builds the nine-slice from a frame or a file and keeps an optional arrow child on its edge. The
 * arrow's place is stored as a fraction, so setSize() can put it back after each change of size.
 */
#include "ui/kit/Ui9GridNode.h"

#include "engine/draw/Sprite.h"

namespace oblin::com::tavelin {

using engine::Ref;
using engine::Sprite;

Ref<Ui9GridNode> Ui9GridNode::create(engine::FramePtr frame, const Rect& centre) {
    // From texture to frame coordinates: with the frame at (100, 50), a centre at (110, 60)
    // becomes (10, 10).
    const Rect middle = frame && centre != Rect{} ? centre.moved(-frame->rect.origin()) : Rect{};
    return engine::create<Ui9GridNode>(std::move(frame), Size{}, middle);
}

Ref<Ui9GridNode> Ui9GridNode::create(std::string_view file, const Rect& whole, const Rect& centre) {
    const Ref<Sprite> picture = engine::create<Sprite>(file, whole);
    return picture ? create(picture->frame(), centre) : nullptr;
}

void Ui9GridNode::setArrow(std::string_view file, float fraction, GRID_POSITIONS_ENUM side) {
    // Indexed by GRID_POSITIONS_ENUM, so keep both in the same order.
    const struct {
        Vec2 place;
        float rotation;
    } sides[] = {{{fraction, 1}, 180}, {{1, fraction}, -90}, {{fraction, 0}, 0}, {{0, fraction}, 90}};

    removeChild(arrow_);
    arrow_ = addChild(engine::create<Sprite>(file));
    if (!arrow_) return;
    const auto& [place, rotation] = sides[static_cast<int>(side)];
    arrowPlace_ = place;
    // The arrow hangs by the middle of its top edge, which is also the point it turns about.
    arrow_->setAnchor({0.5f, 1});
    arrow_->setRotation(rotation);
    placeArrow();
}

void Ui9GridNode::setSize(Size size) {
    NineSlice::setSize(size);
    placeArrow();
}

void Ui9GridNode::placeArrow() {
    if (arrow_) arrow_->setPosition({arrowPlace_.x * width(), arrowPlace_.y * height()});
}

}  // namespace oblin::com::tavelin
