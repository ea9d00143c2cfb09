/*
 * Paints a map from the bottom layer up: sea and waves, two isles, the continent, its river and
 * lake, then woods, mountains, a ship and a compass rose. coast makes an outline, land paints it,
 * and cluster scatters props from Props.h over it. One random sequence runs through it all, so a
 * new feature changes the shape of those painted after it; add it late to keep the rest.
 */
#include "scenery/WorldMap.h"

#include "scenery/Props.h"
#include "scenery/Themes.h"

#include <cmath>

namespace sample {
namespace {

constexpr Color kSea = rgb(0x2c7ca4);
constexpr Color kSand = rgb(0xecd498);

/// A ragged coast that nearly fills a box.
std::vector<Point> coast(Scene& scene, const Box& box) {
    // The capes lie on a ring round the middle of the box. An ellipse would leave the corners
    // empty, so the diagonals reach up to 0.08 farther out.
    constexpr int kCapes = 14;
    std::vector<Point> capes;
    for (int cape = 0; cape < kCapes; ++cape) {
        const double angle = cape * 2 * kPi / kCapes;
        const double intoCorner = 0.08 * std::abs(std::sin(2 * angle));
        const Point out = polar(scene.any(0.45, 0.54) + intoCorner, angle);
        capes.push_back(box.at(0.5 + out.x, 0.5 + out.y));
    }
    std::vector<Point> points;
    for (std::size_t i = 0; i < capes.size(); ++i) {
        // Each stretch starts where the one before it ended, so its first point is dropped, and
        // the modulo leads the last back to the first cape. That makes 14 * 8 = 112 points.
        const std::vector<Point> shore = scene.jagged(capes[i], capes[(i + 1) % capes.size()], 0.24, 3);
        points.insert(points.end(), shore.begin() + 1, shore.end());
    }
    return points;
}

void land(Scene& scene, const std::vector<Point>& shore, const Box& box) {
    Canvas& canvas = scene.canvas;
    canvas.blob(shore);
    // The strokes lie over each other, so the shallows grow stronger towards the shore: three
    // layers within 13 of it, a single one between 22 and 32.
    for (const double reach : {64.0, 44.0, 26.0}) canvas.stroke(rgb(0x78dcd8, 0.2), reach);
    // Each stroke is narrower than the last and leaves a rim of it in view. The fill then hides
    // the halves that lie inland.
    canvas.stroke(kWhite.alpha(0.5), 12).stroke(palette::kWood, 7).stroke(kSand, 4).fill(scene.colors.turf);
    canvas.scoped([&] {
        canvas.clip();
        for (int i = 0; i < box.w / 6; ++i) {
            glow(canvas, Box::around(scene.anywhere(box), 130, 80),
                 scene.tone(scene.colors.turf, scene.any(-0.4, 0.5)).alpha(0.5));
        }
        glow(canvas, Box::around(box.at(0.85, 0.35), box.w * 0.6, box.h), rgb(0xd8a060));
        // The clip cuts off the seaward halves, so the beach is 8 wide with a brighter 3 at the
        // water.
        canvas.blob(shore).stroke(kSand.alpha(0.4), 16).stroke(kSand, 6);
    });
}

/// A wood or a mountain range round a point.
void cluster(Scene& scene, Prop prop, const Box& area, int count, double scale) {
    for (int i = 0; i < count; ++i) {
        const double down = (i + 0.5) / count;
        // The root is the half width of an ellipse at that height: 0.5 in the middle, 0.33 at an
        // eighth of the way down. Going downwards lets nearer trees cover farther ones.
        place(scene, prop, area.at(0.5 + scene.any(-1, 1) * std::sqrt(down * (1 - down)), down),
              scale * scene.any(0.8, 1.2));
    }
}

}  // namespace

void worldMap(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const double scale = brush.box().h / kSceneHeight;
    // Horizon and verge are 0 because a map has no ground line; props get their scale directly and
    // not from nearness.
    Scene scene{canvas, themes().front().colors, brush.random(), brush.box().w / scale, 0, 0};
    const Box box = scene.box();
    cairo_scale(canvas.cr(), scale, scale);
    canvas.rect(box).fill(Paint::radial(box.inset(-120), {{0.4, kSea}, {1, kSea.darker(0.5)}}));
    for (int i = 0; i < box.w / 3; ++i) {
        const Point at = scene.anywhere(box);
        canvas.start(at)
            .curveTo(at + Point{4, 4}, at + Point{8, 0})
            .curveTo(at + Point{12, 4}, at + Point{16, 0})
            .stroke(kWhite.alpha(0.16), 1);
    }
    for (const Point isle : {box.at(0.06, 0.09), box.at(0.94, 0.91)}) {
        land(scene, coast(scene, Box::around(isle, 70, 42)), Box::around(isle, 70, 42));
        cluster(scene, props::oak, Box::around(isle, 36, 14), 4, 0.13);
    }
    const Box continent = box.inset(box.w * 0.07, 44);
    land(scene, coast(scene, continent), continent);
    const Box lake = Box::around(continent.at(0.53, 0.78), 90, 44);
    const std::vector<Point> river = scene.jagged(continent.at(0.48, 0.22), lake.centre(), 0.2, 5);
    const std::vector<Point> lakeShore = coast(scene, lake);
    const Color fresh = rgb(0x48a8d0);
    // The order joins the waters. The river's bank goes first, the lake covers the river's end,
    // and the fresh water last cuts through the lake's sandy rim, leaving 1.5 of bank on each
    // side.
    canvas.line(river).stroke(kSand, 8);
    canvas.blob(lakeShore).stroke(kSand, 5).fill(fresh);
    canvas.line(river).stroke(fresh, 5);
    const auto region = [&](double x, double y, double w, double h) {
        return Box::around(continent.at(x, y), continent.w * w, continent.h * h);
    };
    // These crags surround the source of the river at (0.48, 0.22) and are painted after it, so
    // they can hide where it begins.
    cluster(scene, props::crag, region(0.46, 0.2, 0.26, 0.14), 16, 0.27);
    cluster(scene, props::pine, region(0.22, 0.33, 0.2, 0.18), 46, 0.15);
    cluster(scene, props::crag, region(0.85, 0.52, 0.1, 0.16), 7, 0.24);
    cluster(scene, props::oak, region(0.74, 0.72, 0.2, 0.16), 32, 0.14);
    cluster(scene, props::oak, region(0.34, 0.84, 0.14, 0.1), 16, 0.14);
    cluster(scene, props::oak, region(0.13, 0.56, 0.1, 0.16), 14, 0.14);
    cluster(scene, props::boulder, region(0.62, 0.5, 0.1, 0.1), 5, 0.25);
    place(scene, props::ship, box.at(0.79, 0.09), 0.22);
    const Point rose = box.at(0.07, 0.86);
    canvas.circle(rose, 24).stroke(palette::kCream.alpha(0.7), 1.5);
    emboss(canvas.star(rose, 24, 6, 4, kPi / 4), Box::around(rose, 48, 48), palette::kCream);
    emboss(canvas.star(rose, 38, 8, 4), Box::around(rose, 76, 76), palette::kGold);
}

}  // namespace sample
