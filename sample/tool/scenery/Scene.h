// A landscape being painted, and the strokes that all its parts share. The light always falls from the left.
#pragma once

#include "pictures/Brush.h"

namespace sample {

/// The colours of a place at one hour.
struct Palette {
    Color sky;
    /// What distance turns everything into.
    Color haze;
    Color light;
    Color shadow;
    Color leaf;
    Color turf;
    Color soil;
    Color stone;
    /// Whatever shines by itself: crystals, lava, fireflies.
    Color magic;
};

/// Every scene is painted this high, with y pointing down, and scaled to its picture.
inline constexpr double kSceneHeight = 480;

struct Scene {
    Canvas& canvas;
    const Palette& colors;
    Random random;
    double width;
    /// Where the distance ends. Everything below it is covered by the stage.
    double horizon;
    /// The back edge of the ground on which figures walk.
    double verge;

    Box box() const { return {0, 0, width, kSceneHeight}; }
    Box ground() const { return {0, verge, width, kSceneHeight - verge}; }
    double any(double low, double high) { return random.between(low, high); }
    Point anywhere(const Box& box) { return box.at(any(0, 1), any(0, 1)); }
    /// A colour in light (up to 1) or in shadow (down to -1).
    Color tone(Color color, double light) const;
    /// A round thing between two x positions, lit from the left.
    Paint rounded(Color color, double left, double right) const;
    /// How large things on the ground look at a height; 1 at the front.
    double nearness(double y) const { return 0.45 + 0.55 * (y - verge) / (kSceneHeight - verge); }

    /// Outlines the current path and fills it.
    void solid(const Paint& paint);
    /// One pointed brush stroke.
    void dab(Point from, Point to, double thickness, Color color);
    /// A line broken into 2^depth uneven pieces.
    std::vector<Point> jagged(Point from, Point to, double roughness, int depth);
    /// A smooth line that wanders round a height across the whole scene, closed along `closeAt`.
    std::vector<Point> rolling(double y, double sway, double wavelength, double closeAt);

    /// Paints something and veils just that.
    template <typename Function>
    void veiled(const Paint& veil, Function&& paint) {
        cairo_push_group(canvas.cr());
        paint();
        canvas.tint(veil);
        cairo_pop_group_to_source(canvas.cr());
        cairo_paint(canvas.cr());
    }
};

/// Paints a thing that stands on the origin.
using Prop = void (*)(Scene&);

void place(Scene& scene, Prop prop, Point foot, double scale = 1);

struct Rank {
    double y = 0;
    double spacing = 200;
    double scale = 1;
    double haze = 0;
    /// How far spacing and size stray.
    double disorder = 0.25;
};

/// Lines props up across the scene, taking them in turn.
void lineUp(Scene& scene, const std::vector<Prop>& props, const Rank& rank);
/// Strews props over a piece of the ground, smaller at its back.
void strew(Scene& scene, Prop prop, const Box& area, double spacing, double scale = 1);

}  // namespace sample
