// The styles of things to press and to read at a glance: buttons, tabs, bars and signs.
#include "pictures/Lettering.h"

#include <cmath>

namespace sample {
namespace {

using namespace palette;

/// A glossy face in a gold rim that stands on a lip and sinks when pressed. Gives the face.
Box pushButton(const Brush& brush, Color color, double radius) {
    Canvas& canvas = brush.canvas;
    const bool pressed = brush.state() == State::Pressed;
    // Rounded, so that a pressed button sinks by a whole unit: a least side of 40 gives a lip of
    // 2.
    const double lip = std::round(std::clamp(brush.box().least() / 20, 1.0, 3.0));
    const double width = std::clamp(brush.box().least() / 18, 1.2, 3.0);
    Box body = brush.box().inset(1);
    // The height given up here is the room for the lip. In a picture 40 high with a lip of 2, the
    // body spans 1 to 37 and the lip 3 to 39.
    body.h -= lip;
    canvas.roundRect(body.moved(0, lip), radius).stroke(kEdge, 2).fill(kGold.darker(0.62));
    // A pressed body lands exactly on the lip and hides it. The face is derived from the body, so
    // a label or sign placed on the returned box sinks too.
    if (pressed) body = body.moved(0, lip);
    // Metal fills the whole body, and the face drawn over it later leaves a strip of the given
    // width as the rim.
    canvas.roundRect(body, radius)
        .stroke(kEdge, 2)
        .fill(metal(body, brush.state() == State::Selected ? kCream : kGold));

    // Yellow faces turn amber, or cream words would not stand out.
    if (color.r > 0.85 && color.g > 0.65 && color.b < 0.4) color = color.mix(rgb(0xe07410), 0.6);
    // State shading comes after the amber test, since a darkened gold could fall below its
    // thresholds and keep a different hue when pressed.
    if (pressed) color = color.darker(0.25);
    if (brush.state() == State::Selected) color = color.lighter(0.2);
    const Box face = body.inset(width);
    // Taking the rim's width off the radius keeps the inner corners parallel to the outer ones.
    // The fill, the inner shadow and the thin outline below all use this path.
    canvas.roundRect(face, radius - width);
    canvas.fill(Paint::vertical(face, {{0, pressed ? color.darker(0.4) : color.lighter(0.2)},
                                       {0.5, color.darker(0.08)},
                                       {0.72, color.darker(0.22)},
                                       {1, color.lighter(0.06)}}));
    innerShadow(canvas, width * 1.6, color.darker(0.7).alpha(0.6));
    canvas.stroke(color.darker(0.75), 1);
    if (!pressed) {
        canvas.scoped([&] {
            // The gloss covers 48% of the face but stops at 30, which it reaches at a face height
            // of 62.5. The clip rounds its corners to follow the face.
            const Box gloss{face.x, face.y, face.w, std::min(face.h * 0.48, 30.0)};
            canvas.roundRect(face.inset(1.5), radius - width - 1.5).clip();
            canvas.rect(gloss).fill(Paint::vertical(gloss, kWhite.alpha(0.42), kWhite.alpha(0.08)));
        });
    }
    return face;
}

void button(const Brush& brush) {
    // The corner radius grows with the button up to 13, reached at a least side of about 48.
    const Box face = pushButton(brush, brush.color(kBlue), std::min(brush.box().least() * 0.27, 13.0));
    label(brush, face.inset(std::min(face.w * 0.06, 7.0), face.h * 0.06),
          {.largest = std::clamp(face.h * 0.56, 14.0, 26.0)});
}

void roundButton(const Brush& brush) {
    // Half the least side as radius makes a square picture a circle and a longer one a pill.
    const Box face = pushButton(brush, brush.color(kBlue), brush.box().least() / 2);
    label(brush, face.inset(face.least() * (brush.row.text().empty() ? 0.14 : 0.05)), {.largest = face.h * 0.7});
}

/// A plus sign's outline, turned by an angle.
Canvas& tracePlus(Canvas& canvas, Point centre, double reach, double turn) {
    // Each quarter adds the two corners at the end of one arm and the inner corner before the
    // next, 12 points in all. With reach 10 and no turn, the first quarter gives (10, -3), (10, 3)
    // and (3, 3), and the second goes on at (3, 10). A turn of kPi / 4 makes a cross.
    const double arm = reach * 0.3;
    std::vector<Point> points;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Point along = polar(1, turn + quarter * kPi / 2);
        const Point across{-along.y, along.x};
        for (const Point p : {Point{reach, -arm}, Point{reach, arm}, Point{arm, arm}}) {
            points.push_back(centre + along * p.x + across * p.y);
        }
    }
    return canvas.polygon(points);
}

/// The largest square inside the picture that leaves room for an outline.
Box signBox(const Brush& brush) {
    // A least side of 50 gives a square of 42, leaving 4 on each side, more than the 2.5 that the
    // outline from emboss can reach.
    const double side = brush.box().least() * 0.88 - 2;
    return Box::around(brush.box().centre(), side, side);
}

Color signColor(const Brush& brush, Color fallback) {
    const Color color = brush.color(fallback);
    // Pressed has to be tested first, because lit() is true for it as well and would lighten the
    // sign instead.
    return brush.state() == State::Pressed ? color.darker(0.25) : brush.lit() ? color.lighter(0.3) : color;
}

void closeButton(const Brush& brush) {
    const Box face = pushButton(brush, brush.color(kRed), brush.box().least() / 2);
    // The cross is centred on the face and not on the picture, so it moves down with a pressed
    // button. The smaller box closely surrounds the cross, so its shading runs over nearly the
    // full gradient.
    emboss(tracePlus(brush.canvas, face.centre(), face.least() * 0.32, kPi / 4), face.inset(face.least() * 0.2),
           kCream);
}

void tab(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    // The tab runs out of the picture on the side where it joins its page.
    constexpr double kOverrun = 14;
    // One direction for each entry of the "side" list below, in the same order; it points from the
    // tab to its page, so "top" joins downwards.
    constexpr Point kJoins[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
    const Point join = kJoins[brush.choice("side", {"top", "left", "right", "bottom"})] * (kOverrun / 2);
    // The inset and the shift add up to a margin of 2 on the free sides and an overrun of 12 on
    // the joining one. For "top" the inset is (2, -5) and the shift (0, 7): the upper edge lands
    // at 2 and the lower one 12 past the picture. That hides the rounded corners there, whose
    // radius is at most 11.
    const Box body = box.inset(2 - std::abs(join.x), 2 - std::abs(join.y)).moved(join.x, join.y);
    const Color bright = brush.color(rgb(0xdc8418));
    const Color color = brush.lit() ? bright : bright.mix(kBrown, 0.8);
    canvas.roundRect(body, std::min(box.least() / 3, 11.0));
    canvas.fill(
        Paint::vertical(box, {{0, color.lighter(brush.lit() ? 0.35 : 0.12)}, {0.45, color}, {1, color.darker(0.36)}}));
    // Lit tabs get a pale glow along the edge and the others a dark one. This has to run while the
    // body is still the current path, and before the rim, which covers the edge.
    innerShadow(canvas, 5, brush.lit() ? kCream.alpha(0.4) : kBlack.alpha(0.4));
    rim(canvas, box, 1.8, brush.lit() ? kGold.lighter(0.2) : rgb(0xa87a44));
    label(brush, box.inset(5, 3),
          {.ink = brush.lit() ? kCream : rgb(0xdcc094), .largest = std::clamp(box.least() * 0.48, 14.0, 20.0)});
}

void bar(const Brush& brush) {
    const Box box = brush.box();
    const Color color = brush.color(kGreen);
    const double radius = std::min(box.least() / 2, 7.0);
    brush.canvas.roundRect(box, radius)
        .fill(Paint::vertical(box, {{0, color.lighter(0.15)},
                                    {0.22, color.lighter(0.55)},
                                    {0.5, color},
                                    {0.85, color.darker(0.3)},
                                    {1, color.darker(0.15)}}));
    // A very thin bar would be mostly outline, so it gets none. The inset of 0.5 keeps a line of
    // width 1 inside the box.
    if (box.least() > 7) brush.canvas.roundRect(box.inset(0.5), radius).stroke(color.darker(0.6).alpha(0.7), 1);
    label(brush, box);
}

void trough(const Brush& brush) {
    const Box box = brush.box();
    const double width = std::clamp(box.least() / 12, 0.7, 2.2);
    // The inset leaves room for the outer half of the rim, which strokes this same path.
    brush.canvas.roundRect(box.inset(width / 2 + 0.8), 9)
        .fill(Paint::vertical(box, kDark.darker(0.6), kDark.lighter(0.08)));
    rim(brush.canvas, box, width, brush.color(kGold.darker(0.12)));
    label(brush, box);
}

void arrow(const Brush& brush) {
    const std::size_t direction = brush.choice("dir", {"right", "left", "down", "up"});
    const Box box = brush.box().inset(1.5 + brush.box().least() / 16);
    // Shapes are given in a unit square and point right. Odd directions mirror x, and the vertical
    // ones swap the axes: for "up", the tip (1, 0.5) is mirrored to (0, 0.5) and lands at the
    // middle of the top edge.
    const auto trace = [&](std::vector<Point> points) {
        for (Point& p : points) {
            if (direction % 2 == 1) p.x = 1 - p.x;
            p = direction < 2 ? box.at(p.x, p.y) : box.at(p.y, p.x);
        }
        emboss(brush.canvas.polygon(points), box, signColor(brush, kGold));
    };
    const auto head = [&](double from, double to) {
        // The fourth point notches the back of the head 22% of the way to its tip.
        trace({{from, 0}, {to, 0.5}, {from, 1}, {std::lerp(from, to, 0.22), 0.5}});
    };
    if (brush.row.flag("shaft")) {
        trace({{0, 0.28}, {0.48, 0.3}, {0.45, 0}, {1, 0.5}, {0.45, 1}, {0.48, 0.7}, {0, 0.72}});
    } else if (brush.row.flag("double")) {
        // The two heads overlap between 0.4 and 0.6, and the rear one is drawn last so that its
        // tip lies on top.
        head(0.4, 1);
        head(0, 0.6);
    } else {
        head(0, 1);
    }
}

void drawTick(Canvas& canvas, const Box& box, Color color) {
    canvas.polygon({box.at(0, 0.56), box.at(0.17, 0.39), box.at(0.38, 0.6), box.at(0.85, 0.05), box.at(1, 0.2),
                    box.at(0.4, 0.95)});
    emboss(canvas, box, color);
}

void tickBox(const Brush& brush) {
    const Box box = brush.box();
    const bool round = brush.row.flag("round");
    brush.canvas.roundRect(box.inset(2.5), box.least() / (round ? 2 : 6)).fill(Paint::vertical(box, kDark, kBrown));
    innerShadow(brush.canvas, 4, kBlack.alpha(0.7));
    rim(brush.canvas, box, std::clamp(box.least() / 14, 1.2, 2.5));
    // The empty box is finished by now. Pressed and selected count as checked, since lit() covers
    // both.
    if (!brush.row.flag("checked") && !brush.lit()) return;
    if (round)
        bead(brush.canvas, box.centre(), box.least() * 0.24, kGreen);
    else
        drawTick(brush.canvas, box.inset(box.least() * 0.2), kGreen.lighter(0.15));
}

void tick(const Brush& brush) {
    drawTick(brush.canvas, signBox(brush), signColor(brush, kGreen.lighter(0.15)));
}

void cross(const Brush& brush) {
    const Box box = signBox(brush);
    // The reach can be larger than the 0.5 of a plus, because turned arms extend just 0.92 of it
    // along each axis: 0.53 comes to 0.49 of the box.
    emboss(tracePlus(brush.canvas, box.centre(), box.w * 0.53, kPi / 4), box, signColor(brush, kRed));
}

void plus(const Brush& brush) {
    const Box box = signBox(brush);
    emboss(tracePlus(brush.canvas, box.centre(), box.w / 2, 0), box, signColor(brush, kGold));
}

void minus(const Brush& brush) {
    const Box box = signBox(brush);
    // Cutting 35% off top and bottom leaves a bar of 30%, as thick as the arms of the plus. The
    // shading still spans the full box, so the two signs match.
    emboss(brush.canvas.rect(box.inset(0, box.h * 0.35)), box, signColor(brush, kGold));
}

void star(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = signBox(brush);
    // A five-pointed star reaches higher above its centre than below it. With centre and radius
    // both at 0.55, the top point touches 0 and the lower ones end near 1.
    const Point centre = box.at(0.5, 0.55);
    const double radius = box.w * 0.55;
    const Color color = brush.state() == State::Disabled ? rgb(0x4c4c4c) : brush.color(rgb(0xffc422));
    emboss(canvas.star(centre, radius, radius / 2, 5), box, color);
    for (int point = 0; point < 5; ++point) {
        const double angle = point * 2 * kPi / 5 - kPi / 2;
        // Shades one half of each point, from its tip to the next notch, for a folded look. The
        // angles and the half radius must agree with the star traced above.
        canvas.polygon({centre, centre + polar(radius, angle), centre + polar(radius / 2, angle + kPi / 5)});
        canvas.fill(rgb(0x8a3c00, 0.22));
    }
    label(brush, box.inset(box.w * 0.2).moved(0, box.h * 0.05));
}

void gem(const Brush& brush) {
    // The 1.2 leaves room for the bead's outline, which extends at most 1 past the radius.
    bead(brush.canvas, brush.box().centre(), brush.box().least() / 2 - 1.2, signColor(brush, kRed));
    label(brush, brush.box().inset(brush.box().least() * 0.12));
}

void badge(const Brush& brush) {
    const Box box = brush.box().inset(1.7);
    const Color color = brush.color(kRed);
    brush.canvas.roundRect(box, std::min(box.least() / 2, 14.0))
        .fill(Paint::vertical(box, color.lighter(0.2), color.darker(0.3)));
    rim(brush.canvas, box, 1.2, kGold.lighter(0.3));
    label(brush, box.inset(std::min(box.w * 0.08, 4.0), 0), {.ink = kWhite, .edge = color.darker(0.7)});
}

void stamp(const Brush& brush) {
    constexpr double kSlant = 0.2;
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    const Color color = brush.color(kRed).lighter(0.15);
    // A wide picture gets a smaller slant, in radians, so that the turned frame still fits. At 100
    // by 50 the slant is 0.175, the height 30.25 and the width about 89.7, which takes up about 45
    // of the 50 once turned.
    const double slant = std::min(kSlant, box.h / box.w * 0.35);
    const double height = std::min(box.h - box.w * slant * 0.9 - 4, box.w * 0.5);
    const Box face = Box::around({}, box.w - height * slant - 5, height);
    // The frame is centred on the origin, so the origin moves to the middle before the turn. The
    // transform is not undone and also applies to the lettering; the negative angle makes the
    // stamp rise to the right.
    cairo_translate(canvas.cr(), box.w / 2, box.h / 2);
    cairo_rotate(canvas.cr(), -slant);
    canvas.roundRect(face, 4).fill(color.darker(0.75).alpha(0.7)).stroke(kEdge, 4).stroke(color, 2);
    letter(canvas, brush.row.text(), face.inset(3, 1), Lettering{.ink = color.lighter(0.2)}.adjusted(brush));
}

void joystick(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    const double radius = box.least() / 2 - 3;
    const Color color = brush.color(kBlue);
    // Both the knob and the base stroke their rim along this circle, so it is traced before they
    // part.
    canvas.circle(box.centre(), radius);
    if (brush.row.flag("knob")) {
        rim(canvas, box, 3);
        return bead(canvas, box.centre(), radius - 2.5, color);
    }
    canvas.fill(Paint::radial(box, {{0, kDark.alpha(0.15)}, {0.7, kDark.alpha(0.35)}, {1, kDark.alpha(0.65)}}));
    rim(canvas, box, 2.5);
    canvas.circle(box.centre(), radius * 0.56).stroke(kCream.alpha(0.3), 1.5);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto at = [&](double reach, double turn) {
            return box.centre() + polar(radius * reach, quarter * kPi / 2 + turn);
        };
        // An arrowhead that points outwards, lying between the inner circle at 0.56 and the rim.
        canvas.polygon({at(0.89, 0), at(0.7, 0.2), at(0.7, -0.2)}).stroke(kEdge.alpha(0.6), 2).fill(kCream.alpha(0.85));
    }
}

}  // namespace

Styles controlStyles() {
    return {{"button", button}, {"round", roundButton}, {"close", closeButton}, {"tab", tab},   {"bar", bar},
            {"trough", trough}, {"arrow", arrow},       {"tickbox", tickBox},   {"tick", tick}, {"cross", cross},
            {"plus", plus},     {"minus", minus},       {"star", star},         {"gem", gem},   {"badge", badge},
            {"stamp", stamp},   {"joystick", joystick}};
}

}  // namespace sample
