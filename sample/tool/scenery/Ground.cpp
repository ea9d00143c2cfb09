// The ground on which figures walk, and the air above it. It stays calm, so that they stand out.
#include "scenery/Land.h"

#include <cmath>

namespace sample {
namespace {

/// Patches and level strokes that break up a flat colour.
void scumble(Scene& scene, const Box& box, Color color) {
    // Patches go by width alone, 50 for a box 700 wide, while the strokes below go by area.
    for (int i = 0; i < box.w / 14; ++i) {
        const Point at = scene.anywhere(box);
        const double size = scene.any(90, 260) * scene.nearness(at.y);
        glow(scene.canvas, Box::around(at, size, size / 4), scene.tone(color, scene.any(-0.45, 0.5)).alpha(0.5));
    }
    for (int i = 0; i < box.w * box.h / 170; ++i) {
        const Point at = scene.anywhere(box);
        const double near = scene.nearness(at.y);
        scene.dab(at, at + Point{scene.any(8, 46), scene.any(-1.5, 1.5)} * near, scene.any(1, 3.5) * near,
                  scene.tone(color, scene.any(-0.3, 0.35)).alpha(0.3));
    }
}

// Tips are worked out for a tuft of size 1, then scaled. They spread about three times as wide as
// the feet, and one base tone holds the five blades together.
void tuft(Scene& scene, Point root, double size) {
    const double light = scene.any(-0.35, 0.3);
    for (int blade = -2; blade <= 2; ++blade) {
        const Point tip{blade * 0.3 + scene.any(-0.15, 0.25), -scene.any(0.55, 1.1)};
        scene.dab(root + Point{blade * size * 0.1, 0}, root + tip * size, size * 0.13,
                  scene.tone(scene.colors.turf, light + scene.any(-0.1, 0.25)));
    }
}

// Corners must run back left, back right, front right, front left: the shading goes from corner 0
// to corner 3, and the crack heads for corner 2.
void stone(Scene& scene, const std::vector<Point>& corners, Color color) {
    const Point centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25;
    std::vector<Point> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (const double along : {0.06, 0.5, 0.94}) {
            const Point edge = corners[i] + (corners[(i + 1) % corners.size()] - corners[i]) * along;
            // The pull towards the centre, 1.1 and 0.9, outweighs the jitter of 0.8 and 0.5, so a
            // joint stays open between neighbours.
            outline.push_back(edge + Point{edge.x < centre.x ? 1.1 : -1.1, edge.y < centre.y ? 0.9 : -0.9} +
                              Point{scene.any(-0.8, 0.8), scene.any(-0.5, 0.5)});
        }
    }
    // Stroked first, so that the fill covers the inner half of the line.
    scene.canvas.blob(outline).stroke(scene.tone(color, -0.6).alpha(0.4), 2.2);
    scene.canvas.fill(Paint::linear({0, corners[0].y}, {0, corners[3].y},
                                    {{0.05, scene.tone(color, 0.3)},
                                     {0.22, color},
                                     {0.8, scene.tone(color, -0.06)},
                                     {1, scene.tone(color, -0.3)}}));
    if (!scene.random.chance(0.12)) return;
    scene.canvas.line(scene.jagged((corners[0] + corners[1]) * 0.5, (centre + corners[2]) * 0.5, 0.25, 2));
    scene.canvas.stroke(scene.tone(color, -0.6).alpha(0.5), 0.9);
}

}  // namespace

void turf(Scene& scene) {
    const Color color = scene.colors.turf;
    const Box box = scene.ground();
    scene.canvas.scoped([&] {
        scene.canvas.polygon(scene.rolling(scene.verge - 5, 3, 130, kSceneHeight)).clip();
        scene.canvas.fill(Paint::vertical(box, scene.tone(color, 0.15), scene.tone(color, -0.2)));
        scumble(scene, box, color);
    });
}

void trail(Scene& scene) {
    const Color soil = scene.colors.soil;
    const Box box = scene.ground();
    std::vector<Point> outline = scene.rolling(box.at(0, 0.17).y, 10, 520, 0);
    const std::vector<Point> front = scene.rolling(box.at(0, 0.82).y, 15, 610, 0);
    // Without the last two points of each line, which turf keeps to close its shape, the back edge
    // and the reversed front edge join into one band. Both lines need at least two points.
    outline.resize(outline.size() - 2);
    outline.insert(outline.end(), front.rbegin() + 2, front.rend());
    for (Point& point : outline) point.y += scene.any(-2, 2);
    scene.canvas.scoped([&] {
        // This stroke precedes the clip, so its outer half shows beyond the trail. The two after
        // the clip darken only the inside, 9 and 3.5 deep.
        scene.canvas.polygon(outline).stroke(soil.alpha(0.25), 16).clip();
        scene.canvas.fill(Paint::vertical(box, scene.tone(soil, 0.15), scene.tone(soil, -0.1)));
        scumble(scene, box, soil);
        scene.canvas.polygon(outline)
            .stroke(scene.colors.shadow.alpha(0.1), 18)
            .stroke(scene.colors.shadow.alpha(0.14), 7);
    });
    // Outside the scope, so that tufts can overhang the painted edge.
    for (const Point point : outline) {
        if (scene.random.chance(0.8))
            tuft(scene, point + Point{0, scene.any(0, 4)}, scene.any(7, 15) * scene.nearness(point.y));
    }
}

// Roots step from back to front, so nearer tufts cover those behind. At density 1, 650 by 100 gets
// 500; at 0 the loop is never entered, nor is anything divided by count.
void grass(Scene& scene, const Box& area, double density) {
    const double count = area.w * area.h * density / 130;
    for (int i = 0; i < count; ++i) {
        const Point root = area.at(scene.any(0, 1), i / count);
        tuft(scene, root, scene.any(9, 20) * scene.nearness(root.y));
    }
}

void pave(Scene& scene, Color color, const Paving& paving) {
    // With stones missing there is no dark bed, and what was painted before shows through.
    if (paving.cover == 1) scene.canvas.rect(scene.ground()).fill(scene.tone(color, -0.35));
    for (double y = scene.verge, height = 0; y < kSceneHeight; y += height) {
        const Point size = paving.size * scene.nearness(y);
        // Nearness counts twice for the height and once for the width, so far stones look flatter:
        // at 0.5, 100 by 40 becomes 50 by 10. A height of 0 would keep the loop from ending.
        height = size.y * scene.nearness(y);
        const auto joint = [&](double x) {
            const auto stray = [&](double side) { return side * scene.any(-paving.wear, paving.wear); };
            return std::pair{Point{x + height * 0.2 + stray(size.x), y + stray(height)},
                             Point{x - height * 0.2 + stray(size.x), y + height + stray(height)}};
        };
        double x = -scene.any(10, size.x + 10);
        for (auto left = joint(x); x < scene.width + 10;) {
            x += size.x * scene.any(0.7, 1.35);
            const auto right = joint(x);
            // Stones go missing in patches rather than one by one.
            const double patch =
                0.5 + 0.3 * std::sin(x / 130 + y / 37) * std::sin(x / 310 - y / 53) + scene.any(-0.2, 0.2);
            // 0.5, give or take 0.3 from the waves and 0.2 from chance, stays between 0 and 1, so
            // a cover of 1 keeps every stone.
            if (patch <= paving.cover) {
                stone(scene, {left.first, right.first, right.second, left.second},
                      scene.tone(color.mix(scene.colors.soil, scene.any(0, 0.4)), scene.any(-0.12, 0.12)));
            }
            // Handed on even past a gap, so that neighbours share the same corners.
            left = right;
        }
    }
}

void fissures(Scene& scene) {
    const Color fire = scene.colors.magic;
    for (int i = 0; i < scene.width / 75; ++i) {
        const Point from = scene.anywhere(scene.ground().inset(0, 20));
        const double near = scene.nearness(from.y);
        const Point to = from + Point{scene.any(70, 190), scene.any(-22, 22)} * near;
        glow(scene.canvas, Box::around((from + to) * 0.5, (to.x - from.x) * 1.7, 60 * near), fire.alpha(0.3));
        const std::vector<Point> crack = scene.jagged(from, to, 0.16, 4);
        // The side crack leaves from the eighth point, so jagged must return at least eight here.
        for (const auto& line : {crack, scene.jagged(crack[7], crack[7] + Point{30, 18} * near, 0.2, 2)}) {
            scene.canvas.line(line).stroke(scene.colors.shadow.alpha(0.7), 5 * near).stroke(fire, 2.6 * near);
            scene.canvas.stroke(fire.lighter(0.6), 0.9 * near);
        }
    }
}

void mist(Scene& scene, double y, double strength) {
    // Puffs are at least 200 wide but only 70 apart, so they merge into one bank.
    for (double x = 0; x < scene.width; x += 70) {
        glow(scene.canvas, Box::around({x, y + scene.any(-14, 14)}, scene.any(200, 420), scene.any(30, 75)),
             scene.colors.haze.lighter(0.15).alpha(strength * scene.any(0.4, 1)));
    }
}

void sunbeams(Scene& scene, double strength) {
    const Color light = scene.colors.light;
    for (double x = scene.any(-80, 60); x < scene.width; x += scene.any(90, 380)) {
        const double reach = scene.verge + scene.any(40, 150);
        const double half = scene.any(10, 30);
        // Five nested shapes, each with a fifth of the strength, add up towards the middle and
        // leave the edges soft.
        for (const double spread : {1.6, 1.3, 1.0, 0.7, 0.4}) {
            const double w = half * spread;
            scene.canvas.polygon(
                {{x - w, 0}, {x + w, 0}, {x + reach * 0.45 + 2 * w, reach}, {x + reach * 0.45 - 2 * w, reach}});
            scene.canvas.fill(Paint::vertical({0, 0, 1, reach}, light.alpha(strength / 5), light.alpha(0)));
        }
        glow(scene.canvas, Box::around({x + reach * 0.45, reach}, half * 10, half * 2.4), light.alpha(strength * 0.8));
    }
}

// One mote for each spacing of width, so 30 for a width of 900 at 30; spacing must be above 0.
void motes(Scene& scene, Color color, double spacing) {
    for (int i = 0; i < scene.width / spacing; ++i) {
        const Point at = scene.anywhere({0, 30, scene.width, scene.verge + 30});
        const double size = scene.any(0.7, 1.9);
        glow(scene.canvas, Box::around(at, size * 10, size * 10), color.alpha(0.5));
        scene.canvas.circle(at, size).fill(color.lighter(0.7));
    }
}

void dapple(Scene& scene, double gloom) {
    const Box box = scene.ground();
    const Color shadow = scene.colors.shadow;
    for (double x = 0; x < scene.width; x += scene.any(120, 260)) {
        glow(scene.canvas, Box::around({x, box.at(0, scene.any(0.35, 0.6)).y}, 420, 150),
             scene.colors.light.alpha(0.13));
        glow(scene.canvas, Box::around({x + 90, box.at(0, scene.any(0.1, 1)).y}, 340, 70), shadow.alpha(gloom * 0.4));
    }
    // The box reaches 12 beyond the ground and starts clear, so no hard line shows at the top. On
    // ground 176 high it is 200 high, and the first dark band peaks 10 down, 2 above the ground.
    scene.canvas.rect(box.inset(0, -12))
        .fill(Paint::vertical(box.inset(0, -12), {{0, shadow.alpha(0)},
                                                  {0.05, shadow.alpha(gloom * 0.7)},
                                                  {0.25, shadow.alpha(0)},
                                                  {0.65, shadow.alpha(0)},
                                                  {1, shadow.alpha(gloom)}}));
}

}  // namespace sample
