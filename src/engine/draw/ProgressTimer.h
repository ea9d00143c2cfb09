// Shows a share of a sprite's picture: as a bar, or swept out like a clock's hand. The anchor starts at the centre.
#pragma once

#include <vector>

#include "engine/draw/Sprite.h"

namespace oblin::engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // The sprite gives the picture, the size, and a tint and opacity that combine with the timer's own.
    bool init(Ref<Sprite> sprite, Type type = Type::Radial);

    // Null is ignored.
    void setSprite(Ref<Sprite> sprite);
    Sprite* sprite() const { return sprite_.get(); }

    // Kept within 0 to 100; it starts at 0.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }

    void setType(Type type) { type_ = type; }
    Type type() const { return type_; }
    // A sweep starts at twelve o'clock and runs clockwise unless reversed.
    void setReversed(bool reversed) { reversed_ = reversed; }
    bool isReversed() const { return reversed_; }
    // The centre of the sweep, or the point the bar grows from, in shares of the size.
    void setMidpoint(Vec2 midpoint) {
        midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
    }
    Vec2 midpoint() const { return midpoint_; }
    // How much each axis of a bar follows the percentage: (1, 0) grows sideways at full height.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 barChangeRate() const { return barChangeRate_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    Quad bar() const;
    std::vector<Quad> sweep() const;

    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reversed_ = false;
    Vec2 midpoint_{0.5, 0.5};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace oblin::engine
