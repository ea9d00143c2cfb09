// A nine-slice picture that can carry an arrow on one side, as a speech bubble does.
#pragma once

#include "engine/draw/NineSlice.h"

namespace oblin::engine {
class Sprite;
}

namespace oblin::com::tavelin {

enum class GRID_POSITIONS_ENUM { Top, Right, Bottom, Left };

class Ui9GridNode : public engine::NineSlice {
public:
    // An empty centre is the middle third, an empty whole the whole texture. Both are measured in the texture.
    static engine::Ref<Ui9GridNode> create(engine::FramePtr frame, const Rect& centre = {});
    static engine::Ref<Ui9GridNode> create(std::string_view file, const Rect& whole = {}, const Rect& centre = {});

    // The picture points down. The fraction runs from the left or the bottom of that side.
    void setArrow(std::string_view file, float fraction, GRID_POSITIONS_ENUM side);
    void setSize(Size size) override;

private:
    void placeArrow();

    engine::Sprite* arrow_ = nullptr;
    // As a fraction of the size.
    Vec2 arrowPlace_;
};

}  // namespace oblin::com::tavelin
