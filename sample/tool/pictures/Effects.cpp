// The styles made of light. Over a range of pictures they play as an animation.
#include "pictures/Brush.h"

#include <cmath>

namespace sample {
namespace {

using namespace palette;

constexpr Color kLight = rgb(0xffcc48);
/// Round effects are drawn in this box and stretched to the picture.
constexpr Box kUnit{-100, -100, 200, 200};

void stretchUnit(const Brush& brush) {
    // Maps -100..100 to the picture's width and height: at 300 by 150, the point (100, 0) lands at
    // (300, 75). Callers draw in unit coordinates from then on and must call this just once, since
    // the transform stays. Circles and line widths stretch along with it.
    cairo_translate(brush.canvas.cr(), brush.box().w / 2, brush.box().h / 2);
    cairo_scale(brush.canvas.cr(), brush.box().w / kUnit.w, brush.box().h / kUnit.h);
}

/// Strokes the current path as a line of light.
void neon(Canvas& canvas, Color color, double width) {
    // Two wide, faint strokes under a pale core make the halo; width 3 gives 15, 7.2 and 3. They
    // scale the colour's alpha, so a dimmed colour dims its halo as well.
    canvas.stroke(color.alpha(color.a * 0.14), width * 5).stroke(color.alpha(color.a * 0.4), width * 2.4);
    canvas.stroke(color.lighter(0.65), width);
}

void softLight(const Brush& brush) {
    const Color color = brush.color(kLight);
    // Swings from 1 down to 0.8 and back once per loop, so the last picture leads into the first.
    // It sets both the brightness and the size of the light.
    const double pulse = 0.9 + 0.1 * std::cos(2 * kPi * brush.phase());
    stretchUnit(brush);
    glow(brush.canvas, kUnit.inset(100 * (1 - pulse)), color.alpha(pulse));
    glow(brush.canvas, kUnit.inset(100 - 45 * pulse), color.lighter(0.8).alpha(0.8));
}

void rays(const Brush& brush) {
    constexpr int kPairs = 8;
    const Color color = brush.color(kLight);
    stretchUnit(brush);
    for (int ray = 0; ray < 2 * kPairs; ++ray) {
        // A full loop turns the rays by two places. Wide and narrow rays alternate, so a wide one
        // then stands where the last wide one was and the loop has no jump.
        const double angle = (ray + 2 * brush.phase()) * kPi / kPairs;
        const double spread = ray % 2 == 0 ? 0.13 : 0.06;
        brush.canvas.polygon({{}, polar(100, angle - spread), polar(100, angle + spread)});
        brush.canvas.fill(
            Paint::radial(kUnit, {{0, color.lighter(0.8)}, {0.45, color.alpha(0.55)}, {1, color.alpha(0)}}));
    }
    // Drawn last to cover the place where all the rays meet.
    glow(brush.canvas, kUnit.inset(35), color.lighter(0.5));
}

void ring(const Brush& brush) {
    constexpr int kRunes = 18;
    Canvas& canvas = brush.canvas;
    const Color color = brush.color(kLight);
    // A sixth of a turn per loop is enough, because the six-pointed star and the pattern of one
    // large rune in three both repeat every 60 degrees. The star turns against the runes.
    const double turn = brush.phase() * kPi / 3;
    stretchUnit(brush);
    canvas.rect(kUnit).fill(
        Paint::radial(kUnit, {{0, color.alpha(0.1)}, {0.85, color.alpha(0.36)}, {1, color.alpha(0)}}));
    neon(canvas.circle({}, 89), color, 3);
    neon(canvas.circle({}, 70), color, 1.8);
    neon(canvas.star({}, 68, 30, 6, -turn), color, 1.4);
    for (int rune = 0; rune < kRunes; ++rune) {
        const double size = rune % 3 == 0 ? 7 : 3.5;
        // 79.5 is midway between the circles at 70 and 89, and the largest rune, of size 7, fits
        // in the gap.
        canvas.star(polar(79.5, turn + rune * 2 * kPi / kRunes), size, size * 0.45, 4).fill(color.lighter(0.7));
    }
}

void motes(const Brush& brush, const Box& box, Color color) {
    // The generator starts the same for each picture of the row, so a mote keeps its place and
    // size from one to the next and just its age changes. The draws below must keep their number
    // and order for that.
    Random random = brush.random();
    const double largest = std::clamp(box.least() / 6, 4.0, 14.0);
    // The margin equals the largest mote, which keeps their points inside the box.
    const Box room = box.inset(largest);
    // One mote per 900 square units, within limits: 120 by 60 gives 8.
    const int count = std::clamp(static_cast<int>(box.w * box.h / 900), 6, 36);
    for (int mote = 0; mote < count; ++mote) {
        // Ages are spread evenly and wrap at 1. The sine below makes the size 0 at both ends of a
        // life, so the jump back to the start is not seen.
        const double age = std::fmod(1.0 * mote / count + brush.phase(), 1.0);
        const double across = random.unit();
        const double start = random.between(0.3, 1);
        const double size = largest * random.between(0.45, 1) * std::sin(kPi * age);
        glint(brush.canvas, room.at(across, start - 0.3 * age), size, color);
    }
}

void sparkle(const Brush& brush) {
    motes(brush, brush.box(), brush.color(kLight));
}

void burst(const Brush& brush) {
    constexpr int kSpikes = 16;
    Canvas& canvas = brush.canvas;
    const Color color = brush.color(rgb(0xff9428));
    // Unlike the looping effects, this plays once. Ten pictures run from age 0.06 to 0.96,
    // avoiding the empty ends, and a single picture shows the burst at 0.4.
    const double age = brush.count == 1 ? 0.4 : (brush.index + 0.6) / brush.count;
    // Fast at first, then slowing: at age 0.5 the reach is already about 77 of 94.
    const double reach = 94 * (1 - std::pow(1 - age, 2.5));
    // Full strength holds until age 0.525 and then falls towards 0.05.
    const double strength = std::min(1.0, 2 * (1 - age) + 0.05);
    Random random = brush.random();
    stretchUnit(brush);
    glow(canvas, Box::around({}, 2.1 * reach, 2.1 * reach), color.alpha(strength));
    neon(canvas.circle({}, reach * 0.8), color.alpha(strength * 0.6), 3.5 * (1 - age) + 0.5);
    for (int spike = 0; spike < kSpikes; ++spike) {
        const double angle = (spike + random.unit() * 0.7) * 2 * kPi / kSpikes;
        const double tip = reach * random.between(0.6, 1.05);
        // The root follows the tip with the square of the age, so spikes leave the centre and
        // shorten: at age 0.5 the root is at a quarter of the tip.
        const double root = tip * age * age;
        const double waist = std::lerp(root, tip, 0.35);
        canvas.polygon({polar(root, angle), polar(waist, angle - 0.16 * (1.1 - age)), polar(tip, angle),
                        polar(waist, angle + 0.16 * (1.1 - age))});
        canvas.stroke(color.alpha(strength * 0.6), 3).fill(color.lighter(0.75).alpha(strength));
    }
    glow(canvas, kUnit.inset(100 - 70 * (1 - age)), kWhite.alpha(strength));
}

void pillar(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    const Color color = brush.color(kLight);
    const double foot = std::min(box.h * 0.2, box.w * 0.32);
    // The beam ends at the middle height of the pool of light, so that it seems to stand in it.
    const Box beam{box.w * 0.08, 0, box.w * 0.84, box.h - foot / 2};
    const double pulse = 0.8 + 0.12 * std::sin(2 * kPi * brush.phase());
    canvas.rect(beam).fill(Paint::horizontal(beam, {{0, color.alpha(0)},
                                                    {0.25, color.alpha(0.5)},
                                                    {0.5, color.lighter(0.75).alpha(pulse)},
                                                    {0.75, color.alpha(0.5)},
                                                    {1, color.alpha(0)}}));
    canvas.fade(Paint::vertical(beam, {{0, kWhite.alpha(0)}, {0.65, kWhite}, {0.92, kWhite}, {1, kWhite.alpha(0.2)}}));
    const Box pool{0, box.h - foot, box.w, foot};
    glow(canvas, pool, color.lighter(0.5));
    neon(canvas.ellipse(pool.inset(box.w * 0.1, foot * 0.18)), color, 1.5);
    motes(brush, box, color);
}

void orbit(const Brush& brush) {
    constexpr int kTrail = 60;
    Canvas& canvas = brush.canvas;
    const Color color = brush.color(kLight);
    const double size = std::clamp(brush.box().least() / 10, 3.0, 9.0);
    const Box track = brush.box().inset(size * 0.8);
    const bool round = brush.row.flag("round");
    const auto at = [&](double share) {
        if (round) return track.at(0.5 + std::cos(2 * kPi * share) / 2, 0.5 + std::sin(2 * kPi * share) / 2);
        // The rectangle is walked in two halves: right and down from the top left, then left and
        // up from the bottom right with the same step subtracted. On a 30 by 10 track, share 0.45
        // is a run of 36, giving step (30, 6) on the right side.
        const double half = track.w + track.h;
        // Shares in the trail can go below 0, and adding 1 before the wrap keeps the run positive.
        const double run = std::fmod(share + 1, 1.0) * 2 * half;
        const double leg = std::fmod(run, half);
        const Point step{std::min(leg, track.w), std::max(0.0, leg - track.w)};
        return run < half ? track.at(0, 0) + step : track.at(1, 1) - step;
    };
    neon(round ? canvas.ellipse(track) : canvas.roundRect(track, 3), color.alpha(0.55), 1.3);
    // Two lights half a lap apart each travel half a lap per loop, so each ends where the other
    // began.
    for (const double head : {brush.phase() / 2, brush.phase() / 2 + 0.5}) {
        for (int step = 0; step < kTrail; ++step) {
            const double left = 1 - 1.0 * step / kTrail;
            // The trail reaches back 22% of a lap, shrinking and fading with distance.
            glow(canvas, Box::around(at(head - 0.22 * step / kTrail), 1.7 * size * left, 1.7 * size * left),
                 color.lighter(0.4).alpha(0.6 * left));
        }
        glint(canvas, at(head), size, color);
    }
}

void spinner(const Brush& brush) {
    constexpr int kDots = 10;
    const Color color = brush.color(kLight);
    stretchUnit(brush);
    for (int dot = 0; dot < kDots; ++dot) {
        const double share = (dot + 1.0) / kDots;
        // The largest dot has radius 20, and with half its stroke it reaches 98 from the centre,
        // just inside the unit box.
        brush.canvas.circle(polar(74, 2 * kPi * (share + brush.phase())), 9 + 11 * share);
        brush.canvas.stroke(kEdge.alpha(0.2 + 0.6 * share), 8)
            .fill(color.lighter(share * 0.6).alpha(0.3 + 0.7 * share));
    }
}

void shadow(const Brush& brush) {
    const Color color = brush.color(kBlack);
    brush.canvas.rect(brush.box())
        .fill(Paint::radial(brush.box(), {{0, color.alpha(0.45)}, {0.6, color.alpha(0.36)}, {1, color.alpha(0)}}));
}

}  // namespace

Styles effectStyles() {
    return {{"glow", softLight}, {"rays", rays},   {"ring", ring},       {"sparkle", sparkle}, {"burst", burst},
            {"pillar", pillar},  {"orbit", orbit}, {"spinner", spinner}, {"shadow", shadow}};
}

}  // namespace sample
