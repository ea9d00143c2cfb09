// The props that people made: houses, walls, ruins and street furniture.
#include "scenery/Props.h"

#include <cmath>

namespace sample::props {
namespace {

using namespace palette;

constexpr Color kTimber = rgb(0x5e3a22);
constexpr Color kPlaster = rgb(0xf2dfb8);
constexpr Color kLamplight = rgb(0xffc858);
// Two slots are fixed by index elsewhere: kDyes[0] colours the tower's drapes and the windmill's
// cap, kDyes[1] the tower and castle roofs, and mosaic mixes both into its stone. Reordering the
// list recolours those props as well as changing what anyDye returns.
constexpr Color kDyes[] = {rgb(0xc4482e), rgb(0x3a6eb0), rgb(0xd47a30), rgb(0x2e8c84), rgb(0x9a3e58)};

// Each call makes a fresh draw, so a prop whose parts must match calls it once and keeps the
// result, as ship does for its pennants, sail stars and hull stripe.
Color anyDye(Scene& scene) {
    return kDyes[scene.random.below(std::size(kDyes))];
}

/// Fills the current path with staggered stones or tiles; lower courses lie under higher ones.
void courses(Scene& scene, Color color, Point size, double rounding) {
    Canvas& canvas = scene.canvas;
    Point from;
    Point to;
    // The caller must have traced a path already. Its bounding box decides where rows and columns
    // begin and end, while the path itself becomes the clip, so pieces may overrun the edges
    // freely.
    cairo_path_extents(canvas.cr(), &from.x, &from.y, &to.x, &to.y);
    // This ground coat shows through the gaps between the pieces as the joint colour.
    scene.solid(scene.tone(color, -0.45));
    canvas.scoped([&] {
        canvas.clip();
        int course = 0;
        // Rows run from the bottom up because a piece reaches `rounding` above its own row, and
        // the next row has to cover that part. With tiles of height 8 and rounding 4, the row at y
        // = 0 spans -12 to -0.8 and the next spans -20 to -8.8.
        for (double y = to.y; y > from.y; y -= size.y) {
            // Odd rows, the first included, start half a piece to the left to break the vertical
            // joints. For 19-wide stones that is 9.5 before the shape's edge, and the clip trims
            // the excess.
            for (double x = from.x - (++course % 2) * size.x / 2; x < to.x; x += size.x) {
                // The 0.4 offset and 0.8 reduction leave a joint 0.8 wide between neighbours.
                const Box piece{x + 0.4, y - size.y - rounding, size.x - 0.8, size.y + rounding - 0.8};
                canvas.roundRect(piece.moved(0, 1.2), rounding + 1).fill(scene.colors.shadow.alpha(0.25));
                canvas.roundRect(piece, rounding + 1).fill(scene.tone(color, scene.any(-0.14, 0.16)));
            }
        }
        // One gradient over the whole shape, light at the left and dark at the right, ties the
        // separately coloured pieces into a single lit surface. It is drawn inside the clip, so it
        // follows the outline.
        const Box box{from.x, from.y, to.x - from.x, to.y - from.y};
        canvas.rect(box).fill(Paint::horizontal(box, {{0, scene.colors.light.alpha(0.25)},
                                                      {0.4, scene.colors.shadow.alpha(0)},
                                                      {1, scene.colors.shadow.alpha(0.42)}}));
    });
}

// Trace the wall's outline first; this fills whatever path is current. Zero rounding means the
// rows meet without overlapping.
void masonry(Scene& scene) {
    courses(scene, scene.colors.stone, {19, 11}, 0);
}

void tiles(Scene& scene, Color color) {
    courses(scene, color, {11, 8}, 4);
}

// Three strokes share one path: a dark edge, the body and a thin highlight. A thickness of 4 gives
// widths of 5.5, 4 and 1, so the edge shows 0.75 on either side.
void beam(Scene& scene, Point from, Point to, double thickness) {
    scene.canvas.line({from, to})
        .stroke(scene.tone(kTimber, -0.5), thickness + 1.5)
        .stroke(scene.tone(kTimber, 0.1), thickness);
    scene.canvas.stroke(scene.tone(kTimber, 0.5).alpha(0.5), thickness / 4);
}

// Builds the path without painting it and returns the canvas, so callers chain their own strokes
// and fills or pass the path on to courses.
Canvas& traceArch(Canvas& canvas, const Box& box) {
    const double spring = box.y + box.w / 2;
    // A cubic with both controls at the same height rises three quarters of the way to them. For a
    // box 30 wide with its top at -52, the spring is -37 and the controls are at -57, so the arch
    // peaks at -37 - 0.75 * 20 = -52, exactly the box's top.
    const double crown = box.y - box.w / 6;
    return canvas.start(box.at(0, 1))
        .lineTo({box.x, spring})
        .curveTo({box.x, crown}, {box.right(), crown}, {box.right(), spring})
        .lineTo(box.at(1, 1))
        .close();
}

void window(Scene& scene, Point centre, double width) {
    const Box box = Box::around(centre, width, width * 1.35);
    // The negative inset grows the box by 0.8 of the width on each side, and the halo goes down
    // first so that the frame and pane stay crisp on top.
    glow(scene.canvas, box.inset(-width * 0.8), kLamplight.alpha(0.35));
    // The fill comes after the stroke and covers its inner half, leaving a frame 2 wide outside
    // the pane.
    traceArch(scene.canvas, box).stroke(kTimber, 4).fill(Paint::vertical(box, rgb(0xe88c30), kLamplight.lighter(0.6)));
    scene.canvas.line({box.at(0.5, 0), box.at(0.5, 1)}).stroke(kTimber, 1.3);
    scene.canvas.line({box.at(0, 0.5), box.at(1, 0.5)}).stroke(kTimber, 1.3);
}

void flowerBox(Scene& scene, Point centre) {
    beam(scene, centre - Point{11, 0}, centre + Point{11, 0}, 5);
    // The first nine dots are leaves and the last seven are smaller blossoms, painted later so
    // that the leaves do not bury them.
    for (int i = 0; i < 16; ++i) {
        scene.canvas.circle(centre + scene.anywhere({-12, -6, 24, 5}), i < 9 ? 3 : 1.8);
        scene.canvas.fill(i < 9 ? scene.tone(scene.colors.leaf, scene.any(-0.3, 0.3))
                                : rgb(0xff7088).lighter(scene.any(0, 0.5)));
    }
}

void door(Scene& scene, double x) {
    const Box box{x - 15, -52, 30, 52};
    // Both strokes are centred on the arch's edge. The planks then cover their inner halves, which
    // leaves the stone surround outside the opening.
    traceArch(scene.canvas, box)
        .stroke(scene.tone(scene.colors.stone, -0.5), 9)
        .stroke(scene.tone(scene.colors.stone, 0.3), 6.5);
    // A piece height of 60 exceeds the door's 52, so the row loop runs once and the pieces become
    // upright planks. A door taller than 60 would show a horizontal joint.
    courses(scene, kWood, {7.5, 60}, 0);
    for (const double y : {-36.0, -12.0}) scene.canvas.line({{x - 14, y}, {x + 4, y}}).stroke(kDark, 2);
    bead(scene.canvas, {x + 9, -24}, 2, kGold);
}

void pennant(Scene& scene, Point foot, Color color) {
    // Heights are negative because y grows downwards and props stand on y = 0. Subtracting 26
    // therefore puts the top of the pole above its foot.
    const Point top = foot - Point{0, 26};
    scene.canvas.line({foot, top}).stroke(kDark, 1.5);
    scene.canvas.start(top).curveTo(top + Point{12, -4}, top + Point{16, 8}, top + Point{32, 4});
    // This continues the outline from the tip at (32, 4) back to the pole, 12 below the start, so
    // it must directly follow the curve above.
    scene.canvas.curveTo(top + Point{16, 16}, top + Point{12, 6}, top + Point{0, 12}).fill(color);
}

void drape(Scene& scene, Point top, Color color) {
    const Box box{top.x - 14, top.y, 28, 62};
    // The point at 0.82 cuts the swallowtail: on a cloth 62 long, the notch ends about 11 above
    // the two lower corners.
    scene.canvas.polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0.5, 0.82), box.at(0, 1)});
    scene.solid(scene.rounded(color, box.x, box.right() + 8));
    scene.canvas.stroke(kGold, 1.2).star(box.at(0.5, 0.4), 9, 3.5, 4).fill(kGold);
    // The rod goes on last to cover the cloth's upper edge, and extends 3 beyond it on both sides.
    beam(scene, top - Point{17, 0}, top + Point{17, 0}, 2.5);
}

// Here `half` is half the wall's width and `height` is where the wall meets the roof. The roof
// adds 2.3 times `half`, so a turret of half 28 and height 235 peaks at about 299, with the
// pennant above that.
void turret(Scene& scene, double x, double half, double height, Color roof) {
    Canvas& canvas = scene.canvas;
    canvas.rect({x - half, -height, 2 * half, height});
    masonry(scene);
    // This shade falls from the overhanging roof. It is painted over the stones but before the
    // roof, which covers its upper edge.
    canvas.rect({x - half, -height, 2 * half, 22})
        .fill(Paint::vertical({0, -height, 1, 22}, scene.colors.shadow.alpha(0.7), scene.colors.shadow.alpha(0)));
    window(scene, {x - 2, -height + 30}, half * 0.42);
    const Point tip{x, -height - half * 2.3};
    canvas.start({x - half * 1.35, -height}).curveTo({x - half * 0.4, -height - half * 0.8}, tip);
    // The right slope mirrors the left, then the last curve sags below the wall top so that the
    // roof overlaps the stones and looks round.
    canvas.curveTo({x + half * 0.4, -height - half * 0.8}, {x + half * 1.35, -height})
        .curveTo({x, -height + 9}, {x - half * 1.35, -height});
    tiles(scene, roof);
    pennant(scene, tip, kRed);
}

void battlements(Scene& scene, double half, double height) {
    scene.canvas.start({-half, 0});
    // Each step of 24 draws a raised tooth 14 wide and a gap of 10. The full width, 2 * half,
    // should be a multiple of 24, as it is for the halves 84, 72, 132 and 108 used here. A half of
    // 80 would run to x = 88 before returning to 80, slanting the right edge.
    for (double x = -half; x < half; x += 24) {
        scene.canvas.lineTo({x, -height - 11})
            .lineTo({x + 14, -height - 11})
            .lineTo({x + 14, -height})
            .lineTo({x + 24, -height});
    }
    scene.canvas.lineTo({half, 0}).close();
    masonry(scene);
}

void ivy(Scene& scene, Point from, double length) {
    for (double y = 0; y < length; y += 1.5) {
        // The spread narrows on the way down, from 12 either side at the top to about 2 at the
        // end, which makes the growth hang to a point. A length of zero draws nothing, so the
        // division is never by zero.
        const Point at = from + Point{scene.any(-10, 10) * (1.2 - y / length), y};
        scene.dab(at, at + Point{scene.any(-6, 6), 7}, 4.5, scene.tone(scene.colors.leaf, scene.any(-0.4, 0.3)));
    }
}

void flame(Scene& scene, Point foot) {
    glow(scene.canvas, Box::around(foot - Point{0, 10}, 190, 180), rgb(0xff9830, 0.5));
    double size = 1;
    // The colours go from the outer flame to the core, each layer 0.66 the size of the one before,
    // so the paler ones must come later to stay visible.
    for (const Color color : {rgb(0xf05818), rgb(0xffa828), rgb(0xfff0a8)}) {
        // The middle tongue comes last to lie over the side ones, and it is the tallest: its tip
        // is at -40, against -26 for the tongues at 7 either side.
        for (const double x : {-7.0, 7.0, 0.0}) {
            scene.dab(foot + Point{x * 0.6 * size, 5}, foot + Point{x + scene.any(-4, 4), -40 + 2 * std::abs(x)} * size,
                      13 * size, color);
        }
        size *= 0.66;
    }
}

}  // namespace

void house(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const double half = scene.any(66, 88);
    // Both heights are y values, so the higher ridge is the smaller number: eaves of -120 and a
    // rise of 50 give a ridge of -170.
    const double eaves = -scene.any(112, 128);
    const double ridge = eaves - scene.any(48, 60);
    // Mirrors the layout. The door and the gable take this side, while the ground-floor window,
    // the chimney and the ivy take the other, which keeps them out of each other's way.
    const double side = scene.random.chance(0.5) ? 1 : -1;
    const Color roof = anyDye(scene);
    const Color plaster = kPlaster.mix(roof, scene.any(0, 0.14));
    const Color shadow = scene.colors.shadow;
    const auto eavesShade = [&](const Box& box) {
        canvas.rect(box).fill(Paint::vertical(box, shadow.alpha(0.55), shadow.alpha(0)));
    };
    castShadow(scene, half * 2.6);

    canvas.rect({-half, -66, 2 * half, 66});
    masonry(scene);
    // Shade from the jutting upper storey, painted before that storey so its lower edge stays
    // sharp.
    eavesShade({-half, -64, 2 * half, 16});
    door(scene, side * half * 0.42);
    window(scene, {-side * half * 0.42, -34}, 22);
    flowerBox(scene, {-side * half * 0.42, -16});

    // The storey juts out 6 on both sides and ends at y = -64 whatever the eaves are, covering the
    // top 2 of the stone wall so that no gap opens. Eaves of -120 give a height of 56.
    const Box upper{-half - 6, eaves, 2 * half + 12, -64 - eaves};
    canvas.rect(upper);
    scene.solid(Paint::horizontal(upper, {{0, scene.tone(plaster, 0.1)}, {1, scene.tone(plaster, -0.22)}}));
    // Six posts bound five bays. Bays 0 and 2 get a brace rising to the right and bay 4 one that
    // falls, while windows sit in bays 1 and 3. The final pass draws just the last post, so no
    // brace runs past the wall.
    for (int bay = 0; bay <= 5; ++bay) {
        const double at = bay / 5.0;
        beam(scene, upper.at(at, 0), upper.at(at, 1), 3.5);
        if (bay % 2 == 0) beam(scene, upper.at(at, bay < 3 ? 1 : 0), upper.at(at + 0.2, bay < 3 ? 0 : 1), 2.5);
        if (bay == 1 || bay == 3) window(scene, upper.at(at + 0.1, 0.55), 16);
    }
    beam(scene, upper.at(0, 1), upper.at(1, 1), 5);
    eavesShade({upper.x, eaves, upper.w, 22});

    // The chimney precedes the roof, whose tiles hide its lower part.
    canvas.rect({-side * half * 0.55 - 9, ridge - 18, 19, 40});
    masonry(scene);
    canvas.start({-half - 20, eaves + 4})
        .curveTo({-half + 4, eaves - 20}, {-half + 14, ridge})
        .curveTo({0, ridge + 7}, {half - 14, ridge});
    canvas.curveTo({half - 4, eaves - 20}, {half + 20, eaves + 4}).close();
    tiles(scene, roof);

    // The gable stands in front of the main roof, so it is painted after the tiles, its cast
    // shadow on them first.
    const Point peak{side * half * 0.3, ridge + 2};
    const Point left{peak.x - 36, eaves + 5};
    const Point right{peak.x + 36, eaves + 5};
    canvas.polygon({peak, right + Point{16, -1}, right}).fill(shadow.alpha(0.4));
    canvas.polygon({left, peak, right})
        .fill(Paint::linear(peak, {peak.x, eaves}, {{0, scene.tone(plaster, -0.4)}, {1, plaster}}));
    window(scene, {peak.x, eaves - 12}, 13);
    beam(scene, left, right, 3.5);
    // Subtracting (4, -3) moves the left end 4 out and 3 down, matching the right end. Both
    // strokes reuse the line as a dark edge and a lighter board.
    canvas.line({left - Point{4, -3}, peak, right + Point{4, 3}})
        .stroke(scene.tone(roof, -0.7), 9)
        .stroke(scene.tone(roof, 0.15), 6);
    if (scene.random.chance(0.6)) ivy(scene, {-side * (half - 4), -62}, 52);
}

void tower(Scene& scene) {
    castShadow(scene, 170);
    // The wall is drawn first, then the turret in front of it, then the door in the turret's foot.
    battlements(scene, 84, 66);
    turret(scene, 0, 32, 122, kDyes[1]);
    door(scene, 0);
    for (const double x : {-58.0, 58.0}) drape(scene, {x, -64}, kDyes[0]);
}

void castle(Scene& scene) {
    const Color roof = kDyes[1];
    // Paint order gives the depth: tall turrets, inner wall and its windows, outer wall, front
    // turrets, door and bushes. The inner windows sit at -98 to clear the outer wall, whose teeth
    // end at -69.
    turret(scene, 46, 19, 205, roof);
    turret(scene, -52, 18, 180, roof);
    turret(scene, -4, 28, 235, roof);
    battlements(scene, 72, 120);
    for (const double x : {-40.0, 0.0, 40.0}) window(scene, {x, -98}, 11);
    battlements(scene, 132, 58);
    // Turrets get shorter away from the middle: 165 - 72 * 0.55 is about 125, while those at 132
    // are about 92 high.
    for (const double x : {-132.0, 132.0, -72.0, 76.0}) turret(scene, x, 20, 165 - std::abs(x) * 0.55, roof);
    door(scene, 0);
    for (double x = -165; x < 170; x += 30) {
        // Leaves out the bushes at -15 and 15, which would stand in front of the door.
        if (std::abs(x) > 25) foliage(scene, {x, scene.any(-8, 0)}, scene.any(18, 26), scene.colors.leaf);
    }
}

void windmill(Scene& scene) {
    scene.canvas.polygon({{-38, 0}, {-24, -120}, {24, -120}, {38, 0}});
    courses(scene, kPlaster, {19, 11}, 0);
    door(scene, 0);
    scene.canvas.start({-32, -118}).curveTo({-24, -165}, {24, -165}, {32, -118}).close();
    tiles(scene, kDyes[0]);
    const Point hub{0, -126};
    for (int sail = 0; sail < 4; ++sail) {
        // The sails are a quarter turn apart, and the 0.5 radian start keeps them off the upright
        // cross.
        const double angle = 0.5 + sail * kPi / 2;
        scene.canvas.polygon({hub + polar(22, angle), hub + polar(98, angle), hub + polar(101, angle + 0.26),
                              hub + polar(29, angle + 0.65)});
        scene.solid(kCream);
        // Each spar follows its cloth so that it lies on top, and reaches 102, just past the
        // cloth's leading edge at 98.
        beam(scene, hub, hub + polar(102, angle), 3);
    }
}

void ship(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const Color dye = anyDye(scene);
    glow(canvas, Box::around({0, 6}, 300, 30), scene.colors.shadow.alpha(0.6));
    // Point serves as a plain pair here: the mast's x and its height as a positive number, negated
    // wherever it is used as y.
    for (const auto& [x, height] : {Point{-48, 150}, Point{28, 185}}) {
        for (const double end : {-105.0, 135.0}) canvas.line({{x, -height}, {end, -50}}).stroke(kDark.alpha(0.6), 0.8);
        beam(scene, {x, -20}, {x, -height}, 4);
        pennant(scene, {x, -height + 8}, dye);
        // The sails are fractions of the mast. At height 150 the lower one starts at -96 and the
        // upper one ends at -102, leaving a gap of 6 between them.
        for (const Box sail :
             {Box{x - 40, -height * 0.64, 80, height * 0.33}, Box{x - 28, -height * 0.94, 56, height * 0.26}}) {
            // The controls at 1.22 and 0.18 push both side edges to the right, so the sail looks
            // filled by wind from the left.
            canvas.start(sail.at(0, 0)).lineTo(sail.at(1, 0)).curveTo(sail.at(1.22, 0.5), sail.at(1.04, 1));
            canvas.curveTo(sail.at(0.55, 0.8), sail.at(0.04, 1)).curveTo(sail.at(0.18, 0.5), sail.at(0, 0));
            scene.solid(scene.rounded(kCream, sail.x - 10, sail.right() + 50));
            // The width test picks out the 80-wide lower sails; the 56-wide upper ones stay plain.
            if (sail.w > 60) canvas.star(sail.at(0.6, 0.45), 17, 6, 4).fill(dye);
            beam(scene, sail.at(-0.05, 0), sail.at(1.05, 0), 2);
        }
    }
    beam(scene, {90, -36}, {138, -52}, 3);
    // The hull comes after masts, rigging and bowsprit because it has to hide their lower ends.
    canvas.start({-108, -56}).lineTo({-66, -52}).lineTo({-62, -36}).curveTo({30, -26}, {108, -46});
    canvas.curveTo({96, -8}, {70, 2}).lineTo({-84, 2}).curveTo({-104, -16}, {-108, -56});
    courses(scene, kWood, {48, 7}, 0);
    canvas.start({-100, -26}).curveTo({10, -12}, {98, -28}).stroke(dye, 5).stroke(kGold, 1.2);
}

void column(Scene& scene) {
    Canvas& canvas = scene.canvas;
    const bool whole = scene.random.chance(0.5);
    // The height is drawn at random just for a broken column, so the two kinds use up different
    // numbers of random values.
    const double height = whole ? 175 : scene.any(60, 125);
    const auto slab = [&](double half, double y) {
        canvas.roundRect({-half, y, 2 * half, 10}, 2);
        scene.solid(scene.rounded(scene.colors.stone, -half, half * 1.3));
    };
    castShadow(scene, 80);
    // A whole column gets a level top and zero roughness. A broken one drops 16 towards the right
    // with a ragged edge.
    canvas.line(scene.jagged({-15, -height}, {15, -height + (whole ? 0 : 16)}, whole ? 0 : 0.35, 2))
        .lineTo({17, -14})
        .lineTo({-17, -14})
        .close();
    scene.solid(scene.rounded(scene.colors.stone, -17, 17));
    for (const double x : {-10.0, -3.5, 3.5, 10.0})
        canvas.line({{x, -20}, {x * 0.9, -height + 18}}).stroke(scene.colors.shadow.alpha(0.25), 2);
    // Joints stop 20 short of the top. A height of 175 gives joints at -48, -84 and -120, while a
    // stump of 60 gets none.
    for (double y = -48; y > 20 - height; y -= 36)
        canvas.line(scene.jagged({-16, y}, {16, y}, 0.1, 2)).stroke(scene.colors.shadow.alpha(0.5), 1);
    slab(22, -19);
    slab(27, -9);
    if (whole) {
        // The lower slab covers the top 6 of the shaft, and the wider one above overlaps it by 1,
        // so no gap shows.
        slab(20, -height - 4);
        slab(27, -height - 13);
    }
    ivy(scene, {scene.any(-12, 12), -height}, height * scene.any(0.3, 0.7));
}

void arch(Scene& scene) {
    Canvas& canvas = scene.canvas;
    castShadow(scene, 230);
    canvas.line(scene.jagged({-84, -178}, {40, -192}, 0.1, 3));
    // These points are appended with lineTo to extend the outline begun above, which the calls
    // below take round the opening and back along the left leg.
    for (const Point point : scene.jagged({44, -172}, {128, -30}, 0.22, 4)) canvas.lineTo(point);
    canvas.lineTo({130, 0})
        .lineTo({40, 0})
        .lineTo({40, -96})
        .curveTo({40, -150}, {-44, -150}, {-44, -96})
        .lineTo({-44, 0})
        .lineTo({-86, 0})
        .close();
    courses(scene, scene.colors.stone, {28, 16}, 0);
    constexpr int kWedges = 9;
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const auto at = [&](double radius, int step) {
            // With y pointing down, angles from pi to 2 pi sweep over the top from left to right,
            // 20 degrees per wedge. `step` picks the wedge's near or far side.
            return Point{-2, -95} + polar(radius, kPi + (wedge + step) * kPi / kWedges);
        };
        // Wedge 4, the middle of nine, is the keystone and reaches 68 instead of 59.
        const double outer = wedge == kWedges / 2 ? 68 : 59;
        canvas.polygon({at(40, 0), at(outer, 0), at(outer, 1), at(40, 1)});
        scene.solid(scene.tone(scene.colors.stone, 0.35 - wedge * 0.05));
    }
    // The glint is 54 above the wedges' centre, halfway between the keystone's radii of 40 and 68.
    glint(canvas, {-2, -149}, 13, scene.colors.magic);
    for (const double x : {-76.0, -52.0, 30.0}) ivy(scene, {x, -184}, scene.any(40, 120));
}

void parapet(Scene& scene) {
    scene.canvas.rect({-60, -22, 120, 22});
    masonry(scene);
    // Order matters: the coping along the wall, then the post at the left end over it, then the
    // post's cap.
    for (const Box cap : {Box{-61, -27, 122, 6}, Box{-68, -34, 16, 35}, Box{-71, -39, 22, 6}}) {
        scene.canvas.roundRect(cap, 1.5);
        scene.solid(Paint::vertical(cap, scene.tone(scene.colors.stone, 0.4), scene.tone(scene.colors.stone, -0.15)));
    }
}

void stands(Scene& scene) {
    Canvas& canvas = scene.canvas;
    battlements(scene, 108, 160);
    // Four rows at -138, -123, -108 and -93, back to front. Each row's dark band starts 11 below
    // the heads' base line of the row behind and covers its feet.
    for (double y = -138; y < -80; y += 15) {
        canvas.rect({-108, y - 4, 216, 16}).fill(scene.colors.shadow.alpha(0.45));
        // The step is drawn anew after every figure, so the seating is uneven.
        for (double x = -104; x < 108; x += scene.any(9, 15)) {
            canvas.roundRect({x - 5, y, 10, 14}, 4).fill(scene.tone(anyDye(scene), scene.any(-0.3, 0.3)));
            canvas.circle({x, y - scene.any(1, 4)}, 3.6).fill(scene.tone(rgb(0xe8b088), scene.any(-0.4, 0.1)));
        }
    }
    // The front wall follows the crowd and hides the bottom of the nearest row.
    canvas.rect({-100, -82, 200, 82});
    courses(scene, scene.colors.stone, {28, 16}, 0);
    traceArch(canvas, {-27, -62, 54, 62}).stroke(scene.tone(scene.colors.stone, 0.35), 9).fill(scene.colors.shadow);
    for (double x = -18; x < 20; x += 9)
        canvas.line({{x, -54}, {x, -1}}).stroke(scene.tone(scene.colors.stone, -0.5), 2);
    // One draw shared by both drapes and the pennant, unlike the crowd, where every figure draws
    // its own.
    const Color dye = anyDye(scene);
    for (const double x : {-62.0, 62.0}) drape(scene, {x, -80}, dye);
    pennant(scene, {0, -170}, dye);
}

void mosaic(Scene& scene) {
    constexpr int kSlabs = 28;
    Canvas& canvas = scene.canvas;
    const Color stone = scene.colors.stone;
    // Everything below is drawn as if seen from above, and this scale lays it flat on the ground.
    // The circle of radius 204 comes out 408 wide and about 139 high.
    cairo_scale(canvas.cr(), 1, 0.34);
    canvas.circle({}, 204).fill(scene.tone(stone, -0.45));
    for (const auto& [inner, outer] : {Point{174, 200}, Point{146, 171}}) {
        for (int slab = 0; slab < kSlabs; ++slab) {
            // The ring's outer radius doubles as its starting angle in radians. The values 200 and
            // 171 leave the joints of the two rings out of line.
            const auto at = [&, turn = outer](double radius, double along) {
                return polar(radius, turn + (slab + along) * 2 * kPi / kSlabs);
            };
            // Trimming 0.03 off both ends of a slab lets the dark disc show through as a joint.
            canvas.polygon({at(inner, 0.03), at(outer, 0.03), at(outer, 0.97), at(inner, 0.97)});
            canvas.fill(scene.tone(outer < 200 ? stone.mix(kDyes[0], 0.35) : stone, scene.any(-0.05, 0.25)));
        }
    }
    canvas.circle({}, 142).fill(stone.mix(kDyes[1], 0.25));
    canvas.circle({}, 88).stroke(scene.tone(stone, 0.25), 6);
    // The odd, shorter points come first so that the even ones, reaching 138 instead of 108,
    // overlap them.
    for (const int point : {1, 3, 5, 7, 0, 2, 4, 6}) {
        const double angle = point * kPi / 4;
        for (const double side : {-1.0, 1.0}) {
            canvas.polygon({{}, polar(point % 2 == 0 ? 138 : 108, angle), polar(42, angle + side * kPi / 4)});
            // The halves of a point get tones of -0.15 and 0.25, and the contrast makes it look
            // ridged.
            canvas.stroke(scene.tone(stone, -0.45), 2).fill(scene.tone(stone.mix(kGold, 0.35), 0.05 + side * 0.2));
        }
    }
}

void fence(Scene& scene) {
    castShadow(scene, 100);
    for (const double y : {-26.0, -13.0}) beam(scene, {-56, y + scene.any(-3, 3)}, {56, y + scene.any(-3, 3)}, 4);
    // Posts follow the rails to stand in front of them. Their feet stay on y = 0 and just the tops
    // lean, by up to 3.
    for (const double x : {-46.0, 0.0, 46.0}) beam(scene, {x, 0}, {x + scene.any(-3, 3), -35}, 6);
}

void lamp(Scene& scene) {
    constexpr Color kIron = rgb(0x2c2630);
    Canvas& canvas = scene.canvas;
    castShadow(scene, 30);
    canvas.polygon({{-7, 0}, {-3, -16}, {-1.6, -86}, {1.6, -86}, {3, -16}, {7, 0}}).fill(scene.rounded(kIron, -4, 4));
    // The halo lies over the post but under the lantern, so the glass keeps its clear outline.
    glow(canvas, Box::around({0, -96}, 100, 100), kLamplight.alpha(0.6));
    canvas.polygon({{-5, -86}, {-9, -104}, {9, -104}, {5, -86}}).fill(kLamplight.lighter(0.6)).stroke(kIron, 1.8);
    canvas.polygon({{-12, -104}, {0, -115}, {12, -104}}).fill(kIron);
}

void brazier(Scene& scene) {
    castShadow(scene, 44);
    scene.canvas.polygon({{-15, 0}, {-8, -10}, {-7, -42}, {7, -42}, {8, -10}, {15, 0}});
    scene.solid(scene.rounded(scene.colors.stone, -11, 11));
    flame(scene, {0, -56});
    // The bowl is painted after the flame to hide its foot, and dips to -40, which also covers the
    // top 2 of the stand.
    scene.canvas.start({-19, -55}).curveTo({-15, -35}, {15, -35}, {19, -55}).close();
    scene.solid(scene.rounded(rgb(0x9a6428), -19, 19));
}

void stall(Scene& scene) {
    constexpr Color kFruit[] = {rgb(0xe04030), rgb(0xf8b830), rgb(0x88c040)};
    Canvas& canvas = scene.canvas;
    const Color dye = anyDye(scene);
    castShadow(scene, 120);
    for (const double x : {-44.0, 44.0}) beam(scene, {x, 0}, {x, -76}, 3.5);
    // The remainder picks both the column and the colour, so each fruit has its own heap. Later
    // beads sit lower and so lie in front of earlier ones.
    for (int i = 0; i < 36; ++i)
        bead(canvas, {-38 + 27.0 * (i % 3) + scene.any(2, 20), -39 + i * 0.25}, 3.8, kFruit[i % 3]);
    // The counter comes after the fruit and cuts off the lowest beads at -29.
    canvas.rect({-47, -29, 94, 29});
    courses(scene, kWood.lighter(0.12), {47, 9.6}, 0);
    for (int stripe = 0; stripe < 8; ++stripe) {
        const double x = stripe - 4.0;
        const Color color = stripe % 2 == 0 ? dye : kCream;
        // Stripes are 11 wide at the top and 14 at the fold, so the awning flares from 88 to 112.
        canvas.start({x * 11, -94}).lineTo({x * 11 + 11, -94}).lineTo({x * 14 + 14, -70});
        canvas.curveTo({x * 14 + 14, -58}, {x * 14, -58}, {x * 14, -70}).close();
        scene.solid(Paint::vertical(
            {0, -94, 1, 33},
            {{0, scene.tone(color, -0.15)}, {0.7, scene.tone(color, 0.2)}, {0.75, scene.tone(color, -0.2)}}));
    }
}

void barrels(Scene& scene) {
    Canvas& canvas = scene.canvas;
    castShadow(scene, 70);
    const Box crate{2, -30, 31, 29};
    canvas.rect(crate);
    // Pieces 40 high exceed the crate's 29, so they form one row of upright boards; the barrel
    // below uses the same trick.
    courses(scene, kWood.lighter(0.25), {8, 40}, 0);
    canvas.polygon({crate.at(0, 0), crate.at(1, 0), crate.at(1, 1), crate.at(0, 1)})
        .lineTo(crate.at(1, 1))
        .stroke(kTimber, 3);
    canvas.start({-24, 2}).curveTo({-31, -16}, {-24, -34}).lineTo({0, -34}).curveTo({7, -16}, {0, 2}).close();
    courses(scene, kWood.lighter(0.1), {6, 40}, 0);
    for (const double y : {-26.0, -7.0})
        canvas.start({-26, y}).curveTo({-12, y + 3}, {2, y}).stroke(rgb(0x3c3844), 2.6);
}

void gravestone(Scene& scene) {
    castShadow(scene, 44);
    // Turning after the shadow is cast keeps the shadow level, while stone, carving and ivy lean
    // together by up to 0.16 radians, about 9 degrees.
    cairo_rotate(scene.canvas.cr(), scene.any(-0.16, 0.16));
    // The arch reaches 2 below the ground line, so a tilted stone still looks sunk in.
    traceArch(scene.canvas, {-15, -44, 30, 46});
    scene.solid(scene.rounded(scene.colors.stone, -18, 26));
    scene.canvas.star({0, -27}, 9, 2.5, 4).fill(scene.colors.shadow.alpha(0.6));
    ivy(scene, {-10, -16}, 12);
}

void pitProp(Scene& scene) {
    castShadow(scene, 150);
    for (const double side : {-1.0, 1.0}) {
        // The brace goes first so that the thicker post and the lintel cover its ends.
        beam(scene, {side * 54, -112}, {side * 22, -146}, 7);
        beam(scene, {side * 60, -3}, {side * 54, -146}, 11);
    }
    beam(scene, {-72, -148}, {72, -150}, 12);
    scene.canvas.line({{0, -144}, {0, -120}}).stroke(kDark, 1.5);
    glow(scene.canvas, Box::around({0, -100}, 240, 240), kLamplight.alpha(0.4));
    // A small window serves as the hanging lantern. At width 12 it is 16.2 high, so its top is at
    // about -120, where the cord ends.
    window(scene, {0, -112}, 12);
}

}  // namespace sample::props
