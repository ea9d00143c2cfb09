/*
 * Turns simple descriptions into lists of points; in a closed outline the last point joins the
 * first without repeating it. Curves are built from stretches between neighbouring knots. A
 * stretch leaves out its end because the next one begins there, so openCurve has to add the final
 * knot itself. A band walks up one side of its spine and back down the other, with a cap at each
 * end.
 */
#include "figures/Outline.h"

#include <algorithm>

namespace sample::figures {
namespace {

constexpr int kOvalSteps = 28;
constexpr int kCurveSteps = 7;
constexpr int kCapSteps = 6;

/// Appends the stretch from `from` up to, not including, `to`. The tangents follow the neighbours.
void appendStretch(Outline& out, Vec before, const Knot& from, const Knot& to, Vec after) {
    if (from.corner && to.corner) return out.push_back(from.at);
    const double reach = (to.at - from.at).length() * 0.36;
    // The tangent at a knot runs parallel to the line between its two neighbours. The stretch
    // before uses the same line for its end, so the two join without a kink.
    const Vec first = from.corner ? from.at : from.at + (to.at - before).unit() * reach;
    const Vec second = to.corner ? to.at : to.at - (after - from.at).unit() * reach;
    for (int step = 0; step < kCurveSteps; ++step) {
        const double t = static_cast<double>(step) / kCurveSteps;
        const Vec middle = mix(first, second, t);
        // Repeated mixing gives the point at `t` of the cubic Bezier curve from `from.at` to
        // `to.at` with the control points `first` and `second`.
        out.push_back(mix(mix(mix(from.at, first, t), middle, t), mix(middle, mix(second, to.at, t), t), t));
    }
}

// Adds 5 points, 30 degrees apart, clockwise from `side`; 0 and 180 degrees are left out because
// band adds those points itself.
void appendCap(Outline& out, Vec centre, Vec side) {
    for (int step = 1; step < kCapSteps; ++step) out.push_back(centre + turned(side, -180.0 * step / kCapSteps));
}

}  // namespace

Outline oval(Vec centre, Vec radii, double degrees) {
    Outline out;
    for (int step = 0; step < kOvalSteps; ++step)
        out.push_back(centre + turned(heading(360.0 * step / kOvalSteps) * radii, degrees));
    return out;
}

Outline roundedBox(Vec centre, Vec size, double radius) {
    constexpr Vec kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vec inner = size * 0.5 - Vec{radius, radius};
    Outline out;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= 3; ++step)
            out.push_back(centre + inner * kCorners[corner] + heading(corner * 90 + step * 30) * radius);
    return out;
}

Outline star(Vec centre, int points, double outer, double inner, double degrees) {
    Outline out;
    for (int i = 0; i < points * 2; ++i)
        out.push_back(centre + heading(90 + degrees + 180.0 * i / points) * (i % 2 == 0 ? outer : inner));
    return out;
}

Outline closedCurve(std::span<const Knot> knots) {
    const size_t count = knots.size();
    Outline out;
    // Adding `count` before taking 1 keeps the unsigned index from wrapping: with 4 knots, the one
    // before 0 is 3.
    for (size_t i = 0; i < count; ++i)
        appendStretch(out, knots[(i + count - 1) % count].at, knots[i], knots[(i + 1) % count],
                      knots[(i + 2) % count].at);
    return out;
}

// Needs at least one knot. An end has no neighbour beyond it and stands in for that itself.
std::vector<Vec> openCurve(std::span<const Knot> knots) {
    const size_t last = knots.size() - 1;
    std::vector<Vec> out;
    for (size_t i = 0; i < last; ++i)
        appendStretch(out, knots[i == 0 ? 0 : i - 1].at, knots[i], knots[i + 1], knots[std::min(i + 2, last)].at);
    out.push_back(knots[last].at);
    return out;
}

// Needs at least two spine points, since the share of the way is divided by `last`.
Outline band(std::span<const Vec> spine, const std::function<double(double)>& width) {
    const size_t last = spine.size() - 1;
    std::vector<Vec> sides;
    for (size_t i = 0; i <= last; ++i) {
        const Vec along = spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1];
        sides.push_back(along.unit().normal() * (width(static_cast<double>(i) / static_cast<double>(last)) / 2));
    }
    Outline out;
    for (size_t i = 0; i <= last; ++i) out.push_back(spine[i] + sides[i]);
    appendCap(out, spine[last], sides[last]);
    for (size_t i = last + 1; i-- > 0;) out.push_back(spine[i] - sides[i]);
    appendCap(out, spine[0], sides[0] * -1);
    return out;
}

}  // namespace sample::figures
