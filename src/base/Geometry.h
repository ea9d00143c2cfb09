// Points, sizes, rectangles and 2D transforms. The origin is bottom left and y grows upward.
#pragma once

#include <algorithm>
#include <cmath>

namespace oblin {

// The constructors take any kind of number, so that layouts can mix whole and fractional coordinates in braces.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
        requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
    // The zero vector has no direction and stays zero.
    Vec2 normalized() const { return *this == Vec2{} ? *this : *this / length(); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
        requires std::is_arithmetic_v<W> && std::is_arithmetic_v<H>
    constexpr Size(W wide, H high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

// Every test of a rectangle includes its edge.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W wide, H high) : Rect(Vec2{left, bottom}, Size{wide, high}) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr Rect moved(Vec2 offset) const { return {origin() + offset, size()}; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    // Empty when the two do not meet.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
        return {corner.x, corner.y, std::max(0.f, std::min(right(), other.right()) - corner.x),
                std::max(0.f, std::min(top(), other.top()) - corner.y)};
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright rectangle around the mapped one.
    constexpr Rect bounds(const Rect& rect) const {
        const Vec2 corner = apply(rect.origin());
        const Vec2 across{a * rect.width, b * rect.width};
        const Vec2 up{c * rect.height, d * rect.height};
        const Vec2 low{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
        const Vec2 high{std::max(across.x, 0.f) + std::max(up.x, 0.f), std::max(across.y, 0.f) + std::max(up.y, 0.f)};
        return {corner + low, {high.x - low.x, high.y - low.y}};
    }

    // `inner` first, then this one: parentWorld * local.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 shift = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    // A transform that flattens everything has no inverse; its stand-in maps every point far outside any node.
    constexpr Affine inverse() const {
        constexpr float kNowhere = -1e9f;
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, kNowhere, kNowhere};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace oblin
