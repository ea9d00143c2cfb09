// The props that grow or lie about: trees, small plants and rocks.
#include "scenery/Props.h"

#include <cmath>

namespace sample::props {
namespace {

constexpr Color kBark = rgb(0x6a4830);

Color bark(const Scene& scene) {
    return scene.tone(kBark, -0.15);
}

// Drawn around a foot at the origin, with up as negative y. The top shifts by lean and the middle
// control points by the opposite, which bends the trunk into a slight S. With half 10 it is 46
// wide at the roots and 16 at the top.
void trunk(Scene& scene, double half, double height) {
    Canvas& canvas = scene.canvas;
    const double lean = scene.any(-0.7, 0.7) * half;
    canvas.start({-half * 2.3, 2})
        .curveTo({-half * 0.6, -half * 0.8}, {-half - lean, -height * 0.4}, {lean - half * 0.8, -height});
    canvas.lineTo({lean + half * 0.8, -height})
        .curveTo({half - lean, -height * 0.4}, {half * 0.6, -half * 0.8}, {half * 2.3, 2});
    canvas.curveTo({half, 4}, {half * 0.7, -1})
        .curveTo({0, 10}, {-half * 0.6, -1})
        .curveTo({-half, 5}, {-half * 2.3, 2});
    scene.solid(scene.rounded(bark(scene), -half * 1.3, half * 1.3));
    canvas.scoped([&] {
        // The silhouette is still the current path after solid, so it can clip the bark strokes
        // and the leaf-coloured glow at the foot. With half 10 and height 105, 27 strokes fall
        // here.
        canvas.clip();
        for (int i = 0; i < half * height / 40; ++i) {
            const Point at = scene.anywhere({-half * 1.5, -height, half * 3, height});
            scene.dab(at, at + Point{scene.any(-2, 2), scene.any(14, 44)}, 1.7,
                      scene.tone(bark(scene), scene.any(-0.9, 0.5)).alpha(0.5));
        }
        glow(canvas, Box::around({-half, 0}, half * 4, half * 5), scene.colors.leaf.alpha(0.7));
    });
}

// Draws one limb, then calls itself for two shorter ones at its tip until forks reaches 0: 4 gives
// 31 limbs, from 11.4 thick down to 1. A negative forks would never meet the stop. Angles are in
// radians, and -kPi / 2 points up.
void branch(Scene& scene, Point from, double angle, double length, int forks) {
    const Point to = from + polar(length, angle);
    const double thickness = 1 + forks * forks * 0.65;
    scene.canvas.start(from).curveTo(from + polar(length / 2, angle + scene.any(-0.5, 0.5)), to);
    scene.canvas.stroke(scene.tone(kBark, -0.55), thickness);
    if (forks == 0) return;
    for (const double side : {-1.0, 1.0}) {
        branch(scene, to, angle + side * scene.any(0.25, 0.75), length * scene.any(0.6, 0.85), forks - 1);
    }
}

void leafyTree(Scene& scene, Color color) {
    constexpr Point kClumps[] = {{-30, -150}, {32, -148},  {62, -112}, {-62, -110}, {0, -168},
                                 {30, -100},  {-28, -102}, {18, -132}, {-24, -136}};
    castShadow(scene, 170);
    for (const double side : {-1.0, 1.0}) {
        scene.canvas.start({0, -44}).curveTo({side * 26, -62}, {side * 38, -100}).stroke(scene.tone(kBark, -0.5), 8);
    }
    // Comes after the side limbs, to cover their joints, and before the clumps, which hide its
    // top.
    trunk(scene, 10, 105);
    for (const Point clump : kClumps) {
        // Higher clumps and those to the left come out lighter, as if lit from the upper left:
        // {-30, -150} gets about 0.16 and {62, -112} about -0.28.
        foliage(scene, clump + Point{scene.any(-8, 8), scene.any(-7, 7)}, scene.any(29, 39),
                scene.tone(color, (-clump.y - 135 - clump.x * 0.5) / 190));
    }
}

void conifer(Scene& scene, Color tips) {
    constexpr int kTiers = 7;
    const Color color = scene.tone(scene.colors.leaf, -0.3);
    scene.canvas.rect({-5, -30, 10, 31}).fill(scene.rounded(bark(scene), -5, 5));
    // Tiers go from the bottom up. Each rises 44 but the next starts 22 higher, so it covers the
    // upper half of the one below. Half widths shrink from 52 to 13.6.
    for (int tier = 0; tier < kTiers; ++tier) {
        const double y = -20 - tier * 22.0;
        const double half = 52 - tier * 6.4;
        const Point top{0, y - 44};
        scene.canvas.polygon({top, {half * 0.9, y}, {0, y + 5}, {-half * 0.9, y}}).fill(scene.tone(color, -0.55));
        for (int i = 0; i < 22; ++i) {
            const double across = scene.any(-1, 1);
            const Point tip{across * half * 1.1, y + scene.any(-10, 6) - std::abs(across) * 4};
            // The last 8 of the 22 strokes are shorter and take the tip colour, so the plain
            // needles still show around them.
            const bool topmost = i > 13;
            scene.dab(top + (tip - top) * 0.2, top + (tip - top) * (topmost ? 0.85 : 1), 5,
                      scene.tone(topmost ? tips : color, -0.08 - across * 0.35));
        }
    }
}

/// A faceted rock with a lit and a shaded side.
void rock(Scene& scene, Point foot, double half, double height, Color color) {
    // Each call draws new jitter, so shared corners are worked out once and kept in variables;
    // calling at again for a corner would pull the facets apart. A y of 0 stays level with the
    // foot.
    const auto at = [&](double x, double y) {
        return foot + Point{(x + scene.any(-0.1, 0.1)) * half, -y * scene.any(0.88, 1.1) * height};
    };
    const Point left = at(-1, 0), shoulder = at(-0.8, 0.55), top = at(-0.3, 1), crest = at(0.35, 0.92);
    const Point flank = at(0.85, 0.45), right = at(1, 0), knot = at(0.05, 0.55),
                toe = at(0.2, 0) + Point{0, half * 0.14};
    scene.canvas.polygon({left, shoulder, top, crest, flank, right, toe});
    scene.solid(Paint::linear(top, foot, {{0, scene.tone(color, 0.1)}, {1, scene.tone(color, -0.35)}}));
    scene.canvas.polygon({knot, crest, flank, right, toe}).fill(scene.colors.shadow.alpha(0.42));
    scene.canvas.polygon({shoulder, top, crest, knot}).fill(scene.tone(color, 0.4).alpha(0.8));
    scene.canvas.line(scene.jagged(knot, at(-0.45, 0.08), 0.2, 2)).stroke(scene.colors.shadow.alpha(0.3), 1);
}

}  // namespace

// Call it before drawing the prop, which has to cover it. It lies a little to the right, away from
// the light: width 100 gives a glow of 150 by 28, centred 10 to the right.
void castShadow(Scene& scene, double width) {
    glow(scene.canvas, Box::around({width * 0.1, 3}, width * 1.5, 14 + width * 0.14), scene.colors.shadow.alpha(0.7));
}

void foliage(Scene& scene, Point centre, double radius, Color color) {
    const double leaf = 5 + radius * 0.2;
    scene.canvas.ellipse(Box::around(centre + Point{0, 2}, radius * 1.95, radius * 1.55)).fill(scene.tone(color, -0.5));
    // From the shadows up to the lights, each coat smaller and nearer the sun.
    for (const double light : {-0.45, -0.2, 0.05, 0.35}) {
        // Runs from 0 for the darkest coat to 0.8 for the lightest. A radius of 30 then gets 38
        // strokes in the first coat and 21 in the last.
        const double coat = light + 0.45;
        for (int i = 0; i < radius * (1.25 - coat * 0.7); ++i) {
            const double angle = scene.any(0, 2 * kPi);
            // A power below 1 pushes strokes out towards the rim, most strongly in the first coat
            // (0.2 against 0.52 in the last), so the dark leaves ring the lighter ones.
            const Point out = polar(radius * (0.95 - coat * 0.5) * std::pow(scene.any(0, 1), 0.2 + coat * 0.4), angle);
            const Point at = centre + Point{out.x, out.y * 0.78} + Point{-0.3, -0.45} * (radius * coat);
            const Point half = polar(leaf / 2, angle + scene.any(-0.7, 0.7)) + Point{0, leaf * 0.15};
            scene.dab(at - half, at + half, leaf * 0.55, scene.tone(color, light + scene.any(-0.07, 0.07)));
        }
    }
}

void oak(Scene& scene) {
    leafyTree(scene, scene.colors.leaf.mix(rgb(0x9cb030), scene.any(0, 0.3)));
}

void blossomTree(Scene& scene) {
    leafyTree(scene, rgb(0xf294b4));
}

void giantTree(Scene& scene) {
    castShadow(scene, 160);
    // The two angles mirror each other, up to the right or up to the left. The trunk is drawn
    // afterwards and hides where the branch starts.
    branch(scene, {0, -scene.any(130, 170)}, scene.random.chance(0.5) ? -0.7 : 0.7 - kPi, 70, 4);
    trunk(scene, scene.any(19, 28), 2.7 * scene.horizon);
}

void bough(Scene& scene) {
    const Color color = scene.tone(scene.colors.leaf, -0.15);
    const double x = scene.any(-30, 30);
    // Steps of 5 under strokes 9 long leave no gaps in the strand; the foliage drawn last hides
    // its upper end.
    for (double y = 20, end = scene.any(20, 120); y < end; y += 5) {
        const Point at{x + 3 * std::sin(y / 9), y};
        scene.dab(at, at + Point{scene.any(-8, 8), 9}, 4, scene.tone(color, scene.any(-0.3, 0.3)));
    }
    for (int i = 0; i < 3; ++i) foliage(scene, {scene.any(-40, 40), scene.any(-10, 22)}, scene.any(30, 44), color);
}

void pine(Scene& scene) {
    conifer(scene, scene.colors.leaf);
}

void snowyPine(Scene& scene) {
    conifer(scene, rgb(0xf0f6ff));
}

void deadTree(Scene& scene) {
    castShadow(scene, 80);
    scene.canvas.start({-20, 2}).curveTo({-5, -6}, {-5, -40}).lineTo({5, -40}).curveTo({5, -6}, {20, 2});
    scene.canvas.fill(scene.tone(kBark, -0.55));
    branch(scene, {0, -20}, -kPi / 2 + scene.any(-0.15, 0.15), 48, 4);
}

void willow(Scene& scene) {
    leafyTree(scene, scene.colors.leaf);
    for (int i = 0; i < 110; ++i) {
        const double across = scene.any(-1, 1);
        // Strands start within a dome: up to 165 high in the middle but 110 at the sides, which
        // stays above the lower bound of 85.
        const Point from{across * 88, -scene.any(85, 165 - 55 * across * across)};
        scene.dab(from, from + Point{across * 6, scene.any(30, 70)}, 3,
                  scene.tone(scene.colors.leaf, scene.any(-0.4, 0.3) - across * 0.2));
    }
}

void bush(Scene& scene) {
    castShadow(scene, 75);
    const Color color = scene.tone(scene.colors.leaf, scene.any(-0.1, 0.2));
    for (const Point at : {Point{0, -22}, Point{22, -11}, Point{-20, -11}})
        foliage(scene, at, scene.any(16, 23), color);
}

void fern(Scene& scene) {
    for (int frond = 0; frond < 8; ++frond) {
        const double lean = scene.any(-1.2, 1.2);
        const Color color = scene.tone(scene.colors.leaf, -0.45 + frond * 0.1);
        for (double t = 0.15; t < 1; t += 0.09) {
            // The t * t term bends the frond back down, more so the further it leans: at t = 1 an
            // upright one is 44 high, one with lean 1.2 only 17.6.
            const Point at{lean * 36 * t, -62 * t + (18 + 22 * std::abs(lean)) * t * t};
            for (const double side : {-1.0, 1.0}) {
                scene.dab(at, at + polar(14 * (1.15 - t), -kPi / 2 + lean * (0.4 + t) + side * 1.1), 3, color);
            }
        }
    }
}

void flowers(Scene& scene) {
    constexpr Color kPetals[] = {rgb(0xfff8ec), rgb(0xffd848), rgb(0xf47c9c), rgb(0x9cb0ff)};
    // One colour serves the whole clump; the 4 must match the length of kPetals.
    const Color petal = kPetals[scene.random.below(4)];
    for (int i = 0; i < 6; ++i) {
        const Point head = scene.anywhere({-22, -20, 44, 14});
        scene.dab(head + Point{scene.any(-3, 3), 13}, head, 1.6, scene.tone(scene.colors.leaf, -0.3));
        // Petals are 72 degrees apart; adding i turns each flower by another radian, so that they
        // don't look alike.
        for (int n = 0; n < 5; ++n) scene.dab(head, head + polar(5, n * 2 * kPi / 5 + i), 4, petal);
        scene.canvas.circle(head, 1.4).fill(rgb(0xe89020));
    }
}

void reeds(Scene& scene) {
    for (int i = 0; i < 14; ++i) {
        const Point root{scene.any(-14, 14), 2};
        const Point tip{root.x * 1.9 + scene.any(-6, 6), -scene.any(28, 62)};
        scene.dab(root, tip, 2.6, scene.tone(scene.colors.turf, scene.any(-0.5, 0.4)));
        if (i % 4 == 0) scene.canvas.line({tip, tip + (root - tip) * 0.18}).stroke(bark(scene), 4);
    }
}

void toadstools(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Color color = scene.colors.magic;
    glow(canvas, Box::around({0, -18}, 150, 110), color.alpha(0.4));
    for (const auto& [x, size] : {Point{0, 1}, Point{-21, 0.6}, Point{19, 0.42}}) {
        const Point top{x * 1.2 + scene.any(-4, 4), -36 * size};
        // The value is copied as scale because C++17 doesn't let a lambda capture a structured
        // binding by name. Offsets are measured from the top: at(-23, 2) for size 0.6 lies 13.8
        // left and 1.2 down.
        const auto at = [&, scale = size](double dx, double dy) { return top + Point{dx, dy} * scale; };
        canvas.start({x - 6 * size, 1})
            .curveTo(at(-2, 16), at(-4, 0))
            .lineTo(at(4, 0))
            .curveTo(at(3, 16), {x + 6 * size, 1});
        scene.solid(scene.rounded(palette::kCream.mix(color, 0.3), x - 7 * size, x + 7 * size));
        canvas.start(at(-23, 2)).curveTo(at(-18, -24), at(18, -24), at(23, 2)).curveTo(at(0, 10), at(-23, 2));
        scene.solid(Paint::linear(at(-8, -18), at(4, 8),
                                  {{0, color.lighter(0.5)}, {0.5, color}, {1, scene.tone(color, -0.45)}}));
        for (const Point spot : {at(-11, -4), at(1, -11), at(11, -2)})
            canvas.ellipse(Box::around(spot, 7 * size, 5 * size)).fill(kWhite.alpha(0.75));
    }
}

void cactus(Scene& scene) {
    castShadow(scene, 50);
    // Strokes the current path three times, ever thinner: 18, 16 and 4 for the trunk. The path
    // must be set before each call.
    const auto limb = [&](double thickness) {
        scene.canvas.stroke(scene.tone(scene.colors.leaf, -0.6), thickness + 2).stroke(scene.colors.leaf, thickness);
        scene.canvas.stroke(scene.tone(scene.colors.leaf, 0.3), thickness / 4);
    };
    for (const double side : {-1.0, 1.0}) {
        const double y = -scene.any(25, 50);
        scene.canvas.start({0, y}).curveTo({side * 26, y + 2}, {side * 24, y - 30});
        limb(11);
    }
    // The trunk comes last, so that it hides the roots of the arms.
    scene.canvas.line({{0, -5}, {0, -90}});
    limb(16);
}

void boulder(Scene& scene) {
    castShadow(scene, 80);
    rock(scene, {}, scene.any(26, 38), scene.any(30, 48), scene.colors.stone);
    rock(scene, {scene.random.chance(0.5) ? 32.0 : -32.0, 4}, 15, 17, scene.colors.stone);
}

void pebbles(Scene& scene) {
    for (int i = 0; i < 3; ++i) {
        const Box box = Box::around(scene.anywhere({-16, -4, 32, 8}), 12.0 - 3 * i, 7 - 1.6 * i);
        const Color color = scene.colors.stone.mix(scene.colors.soil, 0.5);
        scene.canvas.ellipse(box.moved(1.5, 1.5)).fill(scene.colors.shadow.alpha(0.35));
        scene.canvas.ellipse(box).fill(Paint::vertical(box, scene.tone(color, 0.45), scene.tone(color, -0.15)));
    }
}

void crag(Scene& scene) {
    castShadow(scene, 120);
    const Color color = scene.tone(scene.colors.stone, -0.12);
    // Here x is the offset and y the height. Shorter spires come later and stand lower, since 4 -
    // y / 40 gives 0 for 160 and 3.1 for 36, so they end up in front.
    for (const Point spire : {Point{0, 160}, Point{28, 100}, Point{-28, 72}, Point{8, 36}}) {
        rock(scene, {spire.x + scene.any(-6, 6), 4 - spire.y / 40}, 17 + spire.y * 0.08, spire.y * scene.any(0.7, 1.15),
             color);
    }
}

void crystals(Scene& scene) {
    const Color color = scene.random.chance(0.35) ? rgb(0xc070f8) : scene.colors.magic;
    glow(scene.canvas, Box::around({0, -22}, 210, 170), color.alpha(0.45));
    for (const double lean : {-0.95, 0.85, -0.45, 0.42, 0.0}) {
        const double length = scene.any(50, 72) * (1 - 0.55 * std::abs(lean));
        const Point along = polar(1, lean - kPi / 2 + scene.any(-0.1, 0.1));
        // Turns side and up into the crystal's own axes: up runs along its length, side across it
        // in half widths. For an upright one, side -1 is the left edge.
        const auto at = [&](double side, double up) {
            return Point{lean * 12, 3} + along * (up * length) +
                   Point{-along.y, along.x} * (side * (4 + length * 0.09));
        };
        scene.canvas.polygon({at(-0.6, 0), at(-1, 0.75), at(0, 1), at(1, 0.75), at(0.6, 0)});
        scene.solid(Paint::linear(at(0, 0), at(0, 1), {{0, scene.tone(color, -0.55)}, {1, color}}));
        scene.canvas.polygon({at(-0.6, 0), at(-1, 0.75), at(0, 1), at(0.1, 0.7), at(0, 0)});
        scene.canvas.fill(Paint::linear(at(0, 0), at(0, 1), {{0, color.alpha(0.3)}, {1, color.lighter(0.85)}}));
    }
    glint(scene.canvas, {-3, -48}, 10, color);
}

void puddle(Scene& scene) {
    std::vector<Point> shore;
    for (int i = 0; i < 10; ++i) {
        const Point out = polar(scene.any(50, 90), i * kPi / 5);
        shore.push_back({out.x, out.y * 0.2});
    }
    const Color color = scene.colors.haze.mix(scene.colors.sky, 0.4);
    scene.canvas.blob(shore).stroke(scene.colors.shadow.alpha(0.25), 6);
    scene.canvas.fill(Paint::vertical({0, -16, 1, 32}, scene.tone(color, -0.5), color));
    for (int i = 0; i < 4; ++i) {
        // Starts from -38 to 7 and lengths up to 30 keep the streaks within 38 of the centre
        // sideways, less than the smallest shore radius of 50.
        const Point at = scene.anywhere({-38, -6, 45, 13});
        scene.dab(at, at + Point{scene.any(12, 30), 0}, 1.1, scene.colors.light.alpha(0.45));
    }
}

}  // namespace sample::props
