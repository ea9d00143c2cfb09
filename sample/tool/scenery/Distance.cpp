// Everything behind the verge: sky, mountains, hills and water.
#include "scenery/Land.h"

#include <cmath>

namespace sample {
namespace {

// Positions in the sky are given as fractions of this box, so they follow the horizon when the
// scene's size changes.
Box skyBox(const Scene& scene) {
    return {0, 0, scene.width, scene.horizon};
}

// Turns two edges that run the same way into one outline, down the first and back up the second:
// a, b, c with d, e, f gives a, b, c, f, e, d. `first` is taken by value, so peak can reuse its
// edges.
std::vector<Point> joined(std::vector<Point> first, const std::vector<Point>& reversed) {
    first.insert(first.end(), reversed.rbegin(), reversed.rend());
    return first;
}

void cloud(Scene& scene, Point base, double reach, Color color) {
    Canvas& canvas = scene.canvas;
    const Color belly = color.mix(scene.colors.sky, 0.42);
    const Box box{base.x - reach * 1.4, base.y - reach * 0.8, reach * 2.8, reach * 0.86};
    canvas.scoped([&] {
        canvas.rect(box).clip();
        // The puffs are collected in a group so that the fade below thins the cloud as a whole and
        // leaves the sky behind it alone. The push must be matched by the pop further down.
        cairo_push_group(canvas.cr());
        // About fifty puffs, from the crown down, so the lower ones overlap those above.
        for (double level = 1; level > 0; level -= 0.02) {
            // The spread widens downwards, from 0.35 either side at the top to nearly 1.1 at the
            // bottom.
            const double across = scene.any(-1, 1) * (1.1 - level * 0.75);
            const double radius = reach * scene.any(0.12, 0.24) * (1.15 - std::abs(across) * 0.6);
            // The factor 1 - across * across lowers puffs away from the middle, giving a domed
            // top.
            const Box puff = Box::around(base + Point{across, -0.48 * level * (1 - across * across)} * reach,
                                         2.7 * radius, 2 * radius);
            const Color top = color.mix(belly, 0.45 * (1 - level));
            canvas.ellipse(puff).fill(
                Paint::linear(puff.at(0.35, 0), puff.at(0.6, 1), {{0.15, top}, {1, top.mix(belly, 0.7)}}));
        }
        // Opacity falls to zero at the box's lower edge, which dissolves the base instead of
        // cutting it off.
        canvas.fade(Paint::vertical(box, {{0.6, kWhite.alpha(0.95)}, {0.85, kWhite.alpha(0.7)}, {1, kWhite.alpha(0)}}));
        cairo_pop_group_to_source(canvas.cr());
        cairo_paint(canvas.cr());
    });
}

void peak(Scene& scene, Point top, double base, Summit summit) {
    Canvas& canvas = scene.canvas;
    const double height = base - top.y;
    const Color rock = scene.colors.stone.mix(scene.colors.sky, 0.45);
    // `lean` is the sideways run per unit of drop: -1.1 over a drop of 100 ends 110 to the left.
    // Every edge ends on `base`, whatever its start.
    const auto down = [&](Point from, double lean) {
        return scene.jagged(from, {from.x + lean * (base - from.y), base}, 0.13, 4);
    };
    const std::vector<Point> left = down(top, scene.any(-1.7, -1.1));
    const std::vector<Point> right = down(top, scene.any(1.1, 1.7));
    const std::vector<Point> spine = down(top, scene.any(-0.1, 0.45));
    std::vector<std::vector<Point>> gullies;
    std::vector<std::vector<Point>> spurs;
    // The loop reads points 2 to 10 of both outlines, so `down` must go on yielding at least
    // eleven; a smaller last argument there could break this.
    for (std::size_t i = 2; i < 12; i += 2) {
        gullies.push_back(joined(down(left[i], -0.25), down(left[i], -0.6)));
        spurs.push_back(joined(down(right[i], 0.3), down(right[i], 0.6)));
    }
    // Runs once for rock and again for snow. The edges are worked out beforehand so that both
    // passes share the same ridges. The shaded coat fills the whole mountain, then the part left
    // of the spine is lit.
    const auto faces = [&](Color lit, Color shaded) {
        canvas.polygon(joined(left, right)).fill(shaded);
        canvas.polygon(joined(left, spine)).fill(lit);
        for (const auto& gully : gullies) canvas.polygon(gully).fill(shaded.alpha(0.5));
        for (const auto& spur : spurs) canvas.polygon(spur).fill(lit.alpha(0.25));
    };
    canvas.scoped([&] {
        canvas.polygon(joined(left, right)).clip();
        faces(scene.tone(rock, 0.35), scene.tone(rock, -0.35));
        if (summit == Summit::Burning) {
            for (const double lean : {-0.6, 0.05, 0.55}) {
                canvas.line(down(top, lean))
                    .stroke(scene.colors.magic.alpha(0.3), 7)
                    .stroke(scene.colors.magic.lighter(0.4), 1.8);
            }
        }
        // This leaves the lambda, not peak, so the summit glow below is still considered.
        if (summit != Summit::Snowy) return;
        canvas.start(top - Point{height * 2, height});
        for (double x = -height; x < height; x += height * 0.05)
            canvas.lineTo(top + Point{x, height * scene.any(0.24, 0.46)});
        canvas.lineTo(top + Point{height * 2, -height}).clip();
        faces(kWhite.mix(scene.colors.light, 0.4), kWhite.mix(scene.colors.sky, 0.55));
    });
    // Drawn after the clip has ended so that the glow spills into the sky around the summit.
    if (summit == Summit::Burning)
        glow(canvas, Box::around(top, height * 1.1, height * 0.8), scene.colors.magic.lighter(0.3));
}

/// Level strokes that grow towards the front.
void ripples(Scene& scene, const Box& box, Color light, Color dark) {
    // The count follows the area: a box of 880 by 100 gets 800 strokes. A box without height gets
    // none, so the division by box.h below is not reached.
    for (int i = 0; i < box.w * box.h / 110; ++i) {
        const Point at = scene.anywhere(box);
        // Runs from 0.3 at the far edge to 1.3 at the near one and scales both length and
        // thickness.
        const double near = 0.3 + (at.y - box.y) / box.h;
        scene.dab(at, at + Point{scene.any(14, 50) * near, 0}, 1.3 * near,
                  (i % 2 == 0 ? light : dark).alpha(scene.any(0.1, 0.55)));
    }
}

}  // namespace

void sky(Scene& scene) {
    const Palette& colors = scene.colors;
    // The fill runs 10 past the scene's edges, but the gradient is measured on the sky alone, so
    // the haze is complete at 0.85 of the way to the horizon.
    scene.canvas.rect(scene.box().inset(-10))
        .fill(Paint::vertical(skyBox(scene),
                              {{0, colors.sky}, {0.45, colors.sky.mix(colors.haze, 0.5)}, {0.85, colors.haze}}));
}

// `where` is a fraction of the sky box, while `radius` is in scene units. The wide halo, the tight
// one and the disc are laid in that order, each brighter than the last.
void sun(Scene& scene, Point where, double radius) {
    const Point centre = skyBox(scene).at(where.x, where.y);
    const Color light = scene.colors.light;
    glow(scene.canvas, Box::around(centre, radius * 30, radius * 16), light.alpha(0.6));
    glow(scene.canvas, Box::around(centre, radius * 6, radius * 6), light.lighter(0.6));
    scene.canvas.circle(centre, radius).fill(light.lighter(0.85));
}

void stars(Scene& scene) {
    for (int i = 0; i < scene.width / 6; ++i) {
        const Point at = scene.anywhere(skyBox(scene));
        // Stars fade towards the horizon and vanish at 0.6 of its height, since 0.9 / 1.5 = 0.6.
        // The max keeps alpha from going negative below that.
        const Color color = kWhite.alpha(std::max(0.0, 0.9 - 1.5 * at.y / scene.horizon));
        scene.canvas.star(at, scene.any(0.8, i % 9 == 0 ? 4 : 1.8), 0.7, 4).fill(color);
    }
}

void clouds(Scene& scene, Color color) {
    for (int i = 0; i < scene.width / 40; ++i) {
        glow(scene.canvas, Box::around(scene.anywhere(skyBox(scene)), scene.any(200, 420), scene.any(8, 22)),
             color.alpha(0.35));
    }
    for (double x = scene.any(0, 120); x < scene.width + 80; x += scene.any(150, 300)) {
        // Also scales the size: clouds at 0.25 get a factor of 0.85 and those at 0.62 get 1.22, so
        // lower ones are larger.
        const double y = scene.any(0.25, 0.62);
        cloud(scene, {x, y * scene.horizon}, scene.any(0.25, 0.42) * scene.horizon * (0.6 + y), color);
    }
}

void mountains(Scene& scene, double height, double haze, Summit summit) {
    // The feet lie 14 below the horizon, where land or water painted later can cover them.
    const double base = scene.horizon + 14;
    const double tallest = scene.horizon * height;
    const Color air = scene.colors.haze;
    const Box range{0, base - tallest, scene.width, tallest};
    // The veil thickens towards the foot. A haze of 0.2 gives 0.2 near the tops and 0.64 at the
    // base.
    scene.veiled(Paint::vertical(range, {{0.2, air.alpha(haze)}, {1, air.alpha(0.55 + haze * 0.45)}}), [&] {
        // The tall back row is painted before the front row at 0.68 of its height. On a burning
        // range the front row is bare, so the fire stays at the back.
        for (const double share : {1.0, 0.68}) {
            for (double x = scene.any(-60, 140); x < scene.width + 100; x += tallest * scene.any(1.5, 2.8)) {
                peak(scene, {x, base - tallest * share * scene.any(0.75, 1.05)}, base,
                     share < 1 && summit == Summit::Burning ? Summit::Bare : summit);
            }
        }
    });
}

void hills(Scene& scene, double y, double sway, Color color, double haze) {
    const Box box{0, y - sway, scene.width, 2 * sway + 45};
    scene.veiled(scene.colors.haze.alpha(haze), [&] {
        // The rolling outline becomes the clip, so the gradient and the loose strokes below cannot
        // spill over the crest.
        scene.canvas.polygon(scene.rolling(y, sway, scene.any(420, 640), kSceneHeight)).clip();
        scene.canvas.fill(Paint::vertical(box, scene.tone(color, 0.4), scene.tone(color, -0.25)));
        for (int i = 0; i < scene.width / 3; ++i) {
            const Point at = scene.anywhere(box);
            scene.dab(at, at + Point{scene.any(15, 60), scene.any(-2, 2)}, 2,
                      scene.tone(color, scene.any(-0.4, 0.6)).alpha(0.3));
        }
    });
}

void slope(Scene& scene, Color color) {
    // The farther band comes first with the stronger haze; the nearer one, 0.4 of the way to the
    // verge, overlaps it.
    hills(scene, scene.horizon - 6, 9, color, 0.3);
    hills(scene, std::lerp(scene.horizon, scene.verge, 0.4), 9, color, 0.12);
}

void water(Scene& scene, Color color) {
    // Reaches from 16 above the horizon to 14 below the verge, so no strip is left bare at either
    // edge.
    const Box box{0, scene.horizon - 16, scene.width, scene.verge - scene.horizon + 30};
    scene.canvas.rect(box).fill(Paint::vertical(box, {{0, color.mix(scene.colors.haze, 0.75)},
                                                      {0.45, color.mix(scene.colors.haze, 0.25)},
                                                      {1, scene.tone(color, -0.2)}}));
    ripples(scene, box.inset(0, 1), scene.colors.light, scene.tone(color, -0.3));
}

void lava(Scene& scene) {
    const Color fire = scene.colors.magic;
    const Box box{0, scene.horizon - 2, scene.width, scene.verge - scene.horizon + 14};
    // The same box moved up by its own height carries the glow, strongest where it meets the lava
    // and gone at the top.
    scene.canvas.rect(box.moved(0, -box.h)).fill(Paint::vertical(box.moved(0, -box.h), fire.alpha(0), fire.alpha(0.6)));
    scene.canvas.rect(box).fill(Paint::vertical(box, {{0, rgb(0xffd860)}, {0.4, fire}, {1, rgb(0xc02810)}}));
    ripples(scene, box, rgb(0xfff0a0), scene.colors.shadow);
}

void caveRoof(Scene& scene, double depth, double haze) {
    const Color rock = scene.tone(scene.colors.stone, -0.45);
    scene.veiled(scene.colors.haze.alpha(haze), [&] {
        for (double x = -20; x < scene.width + 20; x += scene.any(12, 40)) {
            // Cubing the draw makes most spikes short: 0.5 becomes 0.125, so a depth of 100 gives
            // 47.5, with 135 as the limit.
            const double length = depth * (0.35 + std::pow(scene.any(0, 1), 3));
            const double half = 10 + length * 0.2;
            const Point tip{x, length};
            // Both edges start at -12, above the scene's top, so the roots stay out of sight, and
            // meet at the shared tip.
            scene.canvas.polygon(
                joined(scene.jagged({x - half, -12}, tip, 0.07, 3), scene.jagged({x + half, -12}, tip, 0.07, 3)));
            scene.solid(scene.rounded(rock, x - half * 0.7, x + half * 0.7));
        }
        scene.canvas.tint(Paint::vertical({0, 0, 1, depth * 0.6}, scene.colors.shadow, scene.colors.shadow.alpha(0)));
    });
}

}  // namespace sample
