// Colours and the few strokes with which figures and effects are painted.
#pragma once

#include <cairo.h>

#include "figures/Outline.h"

namespace sample::figures {

struct Tint {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    Tint towards(const Tint& other, double share) const;
    Tint lighter(double share) const { return towards({1, 0.99, 0.9}, share); }
    /// Shadows lean to violet, which keeps them from looking dirty.
    Tint darker(double share) const { return towards({red * 0.25, green * 0.1, 0.08 + blue * 0.28}, share); }
    Tint faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

inline constexpr Tint kWhite{};
inline constexpr Tint kInk{0.16, 0.09, 0.13};

class Brush {
public:
    explicit Brush(cairo_t* cairo) : cairo_(cairo) {}

    void fill(const Outline& outline, const Tint& tint) const;
    void stroke(const Outline& outline, const Tint& tint, double width) const;
    /// Fills what lies inside `outline` but outside `hole`.
    void fillAround(const Outline& outline, const Outline& hole, const Tint& tint) const;
    /// Cel shading: a flat colour, a shadow on the side away from the light and a rim on the lit side.
    void shade(const Outline& outline, const Tint& tint) const;
    /// Shaded and inked.
    void solid(const Outline& outline, const Tint& tint) const;
    void glow(Vec centre, Vec radii, const Tint& tint) const;
    /// Runs `paint` with everything outside `outline` masked.
    void within(const Outline& outline, const std::function<void()>& paint) const;
    /// Runs `paint` with the origin moved to `origin`, turned and then scaled.
    void placed(Vec origin, double degrees, Vec scale, const std::function<void()>& paint) const;

    cairo_t* cairo() const { return cairo_; }

private:
    void trace(const Outline& outline, Vec shift = {}) const;
    void use(const Tint& tint) const;
    void fillEdge(const Outline& outline, Vec shift, const Tint& tint) const;

    cairo_t* cairo_;
};

}  // namespace sample::figures
