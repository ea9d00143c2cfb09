/*
 * Builds quads that cover the share of a sprite's picture given by the percentage, and draws them
 * with the sprite's material. bar cuts out one rectangle, while sweep makes a fan of triangles
 * around the midpoint. Both work in the units of the frame's original size and need a frame, which
 * draw checks first; the sprite itself must have been set by then.
 */
#include "engine/draw/ProgressTimer.h"

#include <array>
#include <numbers>

#include "engine/draw/Renderer.h"

namespace oblin::engine {
namespace {

constexpr float kFull = 100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Where a ray from a point inside a box leaves it.
Vec2 exitPoint(const Rect& box, Vec2 from, Vec2 direction) {
    const auto reach = [](float step, float back, float ahead) {
        // A ray almost parallel to an axis does not meet that axis's sides, so infinity leaves the
        // choice to the other one. From the middle of a box 10 by 10, straight up gives a reach of
        // 5 and the point (5, 10).
        return std::abs(step) < 1e-6f ? INFINITY : (step > 0 ? ahead : back) / step;
    };
    return from + direction * std::min(reach(direction.x, box.x - from.x, box.right() - from.x),
                                       reach(direction.y, box.y - from.y, box.top() - from.y));
}

Color modulated(Color a, Color b) {
    // 255 is neutral: 128 with 255 stays 128.
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace

bool ProgressTimer::init(Ref<Sprite> sprite, Type type) {
    setAnchor({0.5, 0.5});
    setSprite(std::move(sprite));
    type_ = type;
    return static_cast<bool>(sprite_);
}

void ProgressTimer::setSprite(Ref<Sprite> sprite) {
    if (!sprite) return;
    sprite_ = std::move(sprite);
    setSize(sprite_->size());
}

void ProgressTimer::setPercentage(float percentage) {
    // The comparison also turns a NaN into 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

Quad ProgressTimer::bar() const {
    // At 25 percent a rate of 1 gives 0.25, a rate of 0.5 gives 0.625 and a rate of 0 the full
    // length.
    const auto extent = [&](float rate) { return std::clamp(1 - rate + rate * percentage_ / kFull, 0.f, 1.f); };
    // The bar is centred on the midpoint and pushed back inside: at a length of 0.25, midpoints 0,
    // 0.5 and 1 start it at 0, 0.375 and 0.75.
    const auto start = [](float middle, float length) { return std::clamp(middle - length / 2, 0.f, 1 - length); };
    const Size share{extent(barChangeRate_.x), extent(barChangeRate_.y)};
    const Size whole = sprite_->frame()->originalSize;
    return sprite_->quadOf(Affine{.a = whole.width, .d = whole.height}.bounds(
        {{start(midpoint_.x, share.width), start(midpoint_.y, share.height)}, share}));
}

// A fan from the midpoint, over the corners the hand has passed, to the hand.
std::vector<Quad> ProgressTimer::sweep() const {
    const SpriteFrame& frame = *sprite_->frame();
    const Rect trimmed = frame.trimmedRect();
    // The trimmed area as it lies on the displayed picture; corner below mirrors each point again
    // to look up its texture coordinates in the frame.
    const Rect box{sprite_->mirrored(trimmed.center()) - trimmed.size().center(), trimmed.size()};
    if (box.width <= 0 || box.height <= 0) return {};
    const Vec2 centre{std::clamp(midpoint_.x * frame.originalSize.width, box.x, box.right()),
                      std::clamp(midpoint_.y * frame.originalSize.height, box.y, box.top())};
    const float side = reversed_ ? -1 : 1;
    // The side the hand reaches first is the right one when running clockwise.
    const float first = reversed_ ? box.x : box.right();
    const float second = reversed_ ? box.right() : box.x;
    const float angle = kTurn * percentage_ / kFull;

    const auto corner = [&](Vec2 point) { return Corner{point, frame.texCoord(sprite_->mirrored(point))}; };
    std::vector<Quad> fan;
    Vec2 last{centre.x, box.top()};
    const auto sweepTo = [&](Vec2 point) {
        fan.push_back(Quad::triangle(corner(centre), corner(std::exchange(last, point)), corner(point)));
    };
    const std::array<Vec2, 4> corners{{{first, box.top()}, {first, box.y}, {second, box.y}, {second, box.top()}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Angles are measured from twelve o'clock. atan2 gives at most half a turn, so the last
        // two corners, on the far side, take the rest of the full turn. For a square swept from
        // its centre the corners lie at 45, 135, 225 and 315 degrees; 30 percent is 108 degrees,
        // which passes one corner and makes two triangles.
        const float fromTop = std::atan2(std::abs(corners[i].x - centre.x), corners[i].y - centre.y);
        if ((i < 2 ? fromTop : kTurn - fromTop) > angle) break;
        sweepTo(corners[i]);
    }
    // Sine comes first because the angle starts at the top and not at the x axis.
    sweepTo(exitPoint(box, centre, {side * std::sin(angle), std::cos(angle)}));
    return fan;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& world) {
    if (!sprite_->frame()) return;
    const Color color = modulated(sprite_->tint().withAlpha(sprite_->opacity()), tint().withAlpha(opacity()));
    if (type_ == Type::Bar) {
        renderer.draw(sprite_->material(), std::array{bar()}, world, color);
    } else if (percentage_ > 0) {
        // At zero a sweep would still hold one triangle without area, so it is left out.
        renderer.draw(sprite_->material(), sweep(), world, color);
    }
}

}  // namespace oblin::engine
