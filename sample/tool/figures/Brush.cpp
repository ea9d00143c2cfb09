/*
 * Paints outlines on a cairo context in flat colours, with shadow, rim and ink line. The painting
 * methods trace outlines into the context's current path, and the fill, stroke or clip that
 * follows uses the path up. shade builds on fill, within and fillEdge, and solid adds the line on
 * top. Clips and transformations last only while the given function runs.
 */
#include "figures/Brush.h"

#include <algorithm>

namespace sample::figures {
namespace {

constexpr Vec kTowardsLight{0.55, 0.83};
constexpr double kInnerLineWidth = 1.25;

/// How thick a shape is: twice its area over its perimeter, which is a disc's radius and a strip's width.
double girth(const Outline& outline) {
    // The sum gives twice the signed area, and starting from the last point closes the outline. A
    // strip of 100 by 4 gives 800 / 208, about 3.8. The outline must have at least one point; if
    // all points coincide, the result is 0.
    double area = 0;
    double perimeter = 0;
    Vec previous = outline.back();
    for (const Vec point : outline) {
        area += previous.x * point.y - point.x * previous.y;
        perimeter += (point - previous).length();
        previous = point;
    }
    return perimeter > 0 ? std::abs(area) / perimeter : 0;
}

}  // namespace

Tint Tint::towards(const Tint& other, double share) const {
    // Only the colour moves; alpha stays that of this tint.
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            alpha};
}

void Brush::trace(const Outline& outline, Vec shift) const {
    // This adds to the current path without a joining line, which lets fillAround trace two
    // outlines before one fill.
    cairo_new_sub_path(cairo_);
    for (const Vec point : outline) cairo_line_to(cairo_, point.x + shift.x, point.y + shift.y);
    cairo_close_path(cairo_);
}

void Brush::use(const Tint& tint) const {
    cairo_set_source_rgba(cairo_, tint.red, tint.green, tint.blue, tint.alpha);
}

void Brush::fill(const Outline& outline, const Tint& tint) const {
    trace(outline);
    use(tint);
    // The rule stays set in the context, and fillAround sets another one, so each fill sets its
    // own.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cairo_);
}

void Brush::stroke(const Outline& outline, const Tint& tint, double width) const {
    trace(outline);
    use(tint);
    cairo_set_line_width(cairo_, width);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo_);
}

void Brush::fillAround(const Outline& outline, const Outline& hole, const Tint& tint) const {
    trace(outline);
    trace(hole);
    use(tint);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cairo_);
}

void Brush::fillEdge(const Outline& outline, Vec shift, const Tint& tint) const {
    Outline shifted = outline;
    for (Vec& point : shifted) point = point + shift;
    fillAround(outline, shifted, tint);
}

void Brush::shade(const Outline& outline, const Tint& tint) const {
    // A disc of radius 10 gets a shadow shift of 4.2 and a rim shift of about 2.1. The cap of 8
    // takes effect from a girth of about 19.
    const double depth = std::min(girth(outline) * 0.42, 8.0);
    fill(outline, tint);
    // The shifted copy sticks out on one side, and the even-odd rule would paint that part too.
    // The clip cuts it off.
    within(outline, [&] {
        // A copy moved away from the light uncovers the lit edge; the next call moves it towards
        // the light and uncovers the shadow.
        fillEdge(outline, kTowardsLight * -(0.6 + depth * 0.36), tint.lighter(0.38));
        fillEdge(outline, kTowardsLight * depth, tint.darker(0.27));
    });
}

void Brush::solid(const Outline& outline, const Tint& tint) const {
    shade(outline, tint);
    stroke(outline, tint.darker(0.9).towards(kInk, 0.45), kInnerLineWidth);
}

void Brush::glow(Vec centre, Vec radii, const Tint& tint) const {
    placed(centre, 0, radii, [&] {
        // The gradient is a unit circle, which the scale stretches into an ellipse of the given
        // radii. The square's corners lie beyond the last stop and stay clear.
        cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        for (const auto& [radius, opacity] : {std::pair{0.0, 1.0}, {0.45, 0.55}, {1.0, 0.0}})
            cairo_pattern_add_color_stop_rgba(pattern, radius, tint.red, tint.green, tint.blue, tint.alpha * opacity);
        cairo_set_source(cairo_, pattern);
        cairo_rectangle(cairo_, -1, -1, 2, 2);
        cairo_fill(cairo_);
        // The context holds its own reference to the pattern, so this gives up only ours.
        cairo_pattern_destroy(pattern);
    });
}

void Brush::within(const Outline& outline, const std::function<void()>& paint) const {
    // A clip can only shrink, so restoring the saved state is the way to widen it again. Nested
    // calls paint where their outlines overlap.
    cairo_save(cairo_);
    trace(outline);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cairo_);
    paint();
    cairo_restore(cairo_);
}

void Brush::placed(Vec origin, double degrees, Vec scale, const std::function<void()>& paint) const {
    // A flattened matrix would put the context into an error state for good.
    if (std::abs(scale.x * scale.y) < 1e-6) return;
    cairo_save(cairo_);
    // Cairo applies the latest call to the points first: they are scaled, then turned, then moved.
    cairo_translate(cairo_, origin.x, origin.y);
    cairo_rotate(cairo_, radians(degrees));
    cairo_scale(cairo_, scale.x, scale.y);
    paint();
    cairo_restore(cairo_);
}

}  // namespace sample::figures
