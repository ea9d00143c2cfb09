// The styles that things are laid on: windows, panels, slots and plates.
#include "pictures/Lettering.h"

#include <cmath>

namespace sample {
namespace {

using namespace palette;

constexpr Color kPaper = rgb(0xf0dcac);
// The ink stays cream, which is why the surfaces labelled with it pass their fill through deep or
// use dark colours. A row may still set its own ink and size.
constexpr Lettering kOnSurface{.largest = 20};
constexpr Lettering kOnPaper{.ink = kBrown, .largest = 20};

// A quarter of the shorter side keeps small boxes from turning into pills: 20 gives a radius of 5,
// and from 28 on a largest radius of 7 applies.
double cornerOf(const Box& box, double largest) {
    return std::min(box.least() / 4, largest);
}

/// Any colour as a surface on which white words can be read.
Color deep(Color color) {
    const double light = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b;
    // The brighter the colour, the more it is darkened: a lightness of 0.88 asks for 1 - 0.22 /
    // 0.88 = 0.75. Anything up to 0.24 passes unchanged, which also keeps the divisor well above
    // zero.
    return light <= 0.24 ? color : color.darker(1 - 0.22 / light).mix(kBrown, 0.12);
}

// Works on the canvas's current path, so the caller must set the shape first. The box only spans
// the gradient and the texture.
void leather(Canvas& canvas, const Box& box, Color color) {
    canvas.fill(Paint::vertical(box, color.lighter(0.04), color.darker(0.28)));
    mottle(canvas, box, 0.035);
    innerShadow(canvas, std::min(box.least() / 5, 14.0), kBlack.alpha(0.5));
}

// Two notched tails are painted first and the face over them. A box of 280 x 40 has tails of
// min(32, 40) = 32 and a face 216 wide.
void ribbon(const Brush& brush, const Box& box, Color color) {
    Canvas& canvas = brush.canvas;
    const double tail = std::min(box.h * 0.8, box.w / 7);
    const Box face{box.x + tail, box.y + 2, box.w - 2 * tail, box.h * 0.86 - 3};
    for (const double side : {-1.0, 1.0}) {
        const double outer = box.centre().x + side * (box.w / 2 - 1.5);
        // Each tail reaches half its length in under the face, so no gap shows where they meet.
        const double inner = outer - side * tail * 1.5;
        const double top = box.y + box.h * 0.27;
        const double low = box.bottom() - 1.5;
        canvas.polygon(
            {{outer, top}, {inner, top}, {inner, low}, {outer, low}, {outer - side * tail * 0.45, (top + low) / 2}});
        canvas.stroke(kEdge, 2.5).fill(Paint::vertical(box, color.darker(0.1), color.darker(0.5)));
        canvas.stroke(kGold.darker(0.2), 0.8);
    }
    canvas.roundRect(face, 3).fill(
        Paint::vertical(face, {{0, color.lighter(0.2)}, {0.4, color.darker(0.05)}, {1, color.darker(0.42)}}));
    // A second fill of the same shape darkens both ends, as if the ribbon curved away there.
    canvas.fill(Paint::horizontal(
        face, {{0, kEdge.alpha(0.4)}, {0.2, kEdge.alpha(0)}, {0.8, kEdge.alpha(0)}, {1, kEdge.alpha(0.4)}}));
    rim(canvas, face, std::clamp(box.h / 20, 1.2, 2.5));
    label(brush, face.inset(6, 1.5), {.largest = 28});
}

/// A gilded bracket with a jewel, for the top left corner at the origin.
void cornerPiece(Canvas& canvas, double size) {
    // Maps shares of the size to pixels. The shift of 1.5 keeps the outline, which reaches 1.25
    // beyond the shape, inside the corner.
    const auto at = [&](double x, double y) { return Point{1.5 + x * size, 1.5 + y * size}; };
    canvas.start(at(0, 0.2)).curveTo(at(0, 0), at(0.2, 0)).lineTo(at(1, 0));
    canvas.curveTo(at(0.95, 0.3), at(0.6, 0.26)).curveTo(at(0.52, 0.36), at(0.62, 0.62));
    canvas.curveTo(at(0.36, 0.52), at(0.26, 0.6)).curveTo(at(0.3, 0.95), at(0, 1)).close();
    canvas.stroke(kEdge, 2.5)
        .fill(Paint::linear(at(0, 0), at(0.6, 0.6), {{0, kGold.lighter(0.7)}, {0.5, kGold}, {1, kGold.darker(0.35)}}));
    canvas.stroke(kGold.lighter(0.6).alpha(0.6), 0.7);
    bead(canvas, at(0.26, 0.26), size * 0.14, kRed);
}

void dialog(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const bool titled = !brush.row.text().empty();
    // With a title the frame starts 10 lower. The ribbon is 40 high around y = 20, so it begins at
    // the top of the picture and overlaps the frame's edge.
    const double drop = titled ? 10 : 0;
    const Box box{0, drop, brush.box().w, brush.box().h - drop};
    const double border = std::round(std::clamp(box.least() / 20, 5.0, 10.0));
    const Box outer = box.inset(3);
    canvas.roundRect(outer, 8).fill(Paint::vertical(box, kWood.lighter(0.08), kWood.darker(0.3)));
    mottle(canvas, box, 0.09);
    rim(canvas, box, 2);
    canvas.roundRect(outer.inset(border), 4);
    // The leather fills the inner rectangle set just before, so the wood stays visible as a border
    // around it.
    leather(canvas, box, deep(brush.color(kBrown)));
    rim(canvas, box, 1, kGold.darker(0.15));
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        canvas.scoped([&] {
            cairo_translate(canvas.cr(), box.at(corner.x, corner.y).x, box.at(corner.x, corner.y).y);
            // The factors are 1 or -1, which mirrors the top left piece so that it points inwards
            // from each corner.
            cairo_scale(canvas.cr(), 1 - 2 * corner.x, 1 - 2 * corner.y);
            cornerPiece(canvas, std::min(box.least() / 4, border * 3.2));
        });
    }
    // Painted last, so that the ribbon lies over the frame. The row's words are lettered inside
    // it, and nothing else in the dialog writes them.
    if (titled) ribbon(brush, Box::around({box.w / 2, 20}, std::min(box.w * 0.7, 280.0), 40), kRed.darker(0.15));
}

void panel(const Brush& brush) {
    const Box box = brush.box();
    brush.canvas.roundRect(box.inset(2), cornerOf(box, 7));
    leather(brush.canvas, box, deep(brush.color(kBrown)));
    rim(brush.canvas, box, box.least() < 40 ? 1.3 : 2, kGold.darker(0.12));
    label(brush, box.inset(8, 3), kOnSurface);
}

void inset(const Brush& brush) {
    const Box box = brush.box();
    // Partly transparent, so what lies beneath shows through. The two strokes further down share a
    // centre line: the dark one is wider and leaves an edge on both sides of the wood.
    brush.canvas.roundRect(box.inset(1.5), cornerOf(box, 7)).fill(deep(brush.color(kDark)).alpha(0.76));
    innerShadow(brush.canvas, cornerOf(box, 6), kBlack.alpha(0.6));
    brush.canvas.stroke(kEdge.alpha(0.7), 3).stroke(Paint::vertical(box, kWood, kWood.lighter(0.3)), 1);
    label(brush, box.inset(6, 2), kOnSurface);
}

void listRow(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    // Some of the row's own colour is mixed back in after deepening, so that rows of different
    // colours stay distinct.
    Color color = deep(brush.color(kWood)).mix(brush.color(kWood), 0.3);
    if (brush.lit()) color = color.mix(rgb(0xd88a20), 0.38);
    canvas.roundRect(box.inset(2), cornerOf(box, 7)).fill(Paint::vertical(box, color.lighter(0.08), color.darker(0.3)));
    mottle(canvas, box, 0.03);
    if (brush.lit()) innerShadow(canvas, cornerOf(box, 8), kGold.alpha(0.7));
    rim(canvas, box, brush.lit() ? 2 : 1.2, brush.lit() ? kGold.lighter(0.3) : rgb(0xa87a44));
    label(brush, box.inset(8, 3), kOnSurface);
}

void parchment(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    // Drawn towards paper whatever the row asks for, because the words on it are brown.
    const Color color = brush.color(kPaper).mix(kPaper, 0.6);
    canvas.roundRect(box.inset(1.5), cornerOf(box, 6))
        .fill(Paint::vertical(box, color.lighter(0.25), color.darker(0.04)));
    mottle(canvas, box, 0.035);
    innerShadow(canvas, std::min(box.least() / 5, 18.0), rgb(0xa8641e, 0.6));
    canvas.stroke(kBrown, 2);
    if (box.least() > 70) canvas.roundRect(box.inset(7.5), 3).stroke(kWood.alpha(0.35), 1);
    label(brush, box.inset(8, 3), kOnPaper);
}

void field(const Brush& brush) {
    const Box box = brush.box();
    brush.canvas.roundRect(box.inset(2), cornerOf(box, 6))
        .fill(Paint::vertical(box, kDark.darker(0.5), kDark.lighter(0.05)));
    innerShadow(brush.canvas, 4, kBlack.alpha(0.7));
    // Here the row's colour goes to the rim; the ground stays dark for the words.
    rim(brush.canvas, box, 1.3, brush.color(kGold.darker(0.2)));
    label(brush, box.inset(8, 3), kOnSurface);
}

void slot(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    const Color color = brush.color(brush.lit() ? kGold.lighter(0.3) : rgb(0xa87a44));
    canvas.roundRect(box.inset(2), cornerOf(box, 6));
    // The gradient's box is larger than the slot, so its darkest end lies outside the sides.
    canvas.fill(Paint::radial(box.inset(-box.least() * 0.15), {{0, kBrown.mix(color, 0.12)}, {1, kDark}}));
    innerShadow(canvas, cornerOf(box, 7), brush.lit() ? color.alpha(0.8) : kBlack.alpha(0.7));
    rim(canvas, box, 2, color);
    // The hint gets its own canvas and is faded as a whole. Fading each stroke and fill separately
    // would let the outlines show through the letters.
    Canvas hint(canvas.width(), canvas.height());
    label({hint, brush.row}, box.inset(box.least() * 0.14), {.largest = 16});
    canvas.draw(hint, {}, 0.6);
}

void frame(const Brush& brush) {
    const Box box = brush.box();
    const Color color = brush.color(kGold);
    const double width = std::clamp(box.least() / 26, 1.5, 3.5);
    // No fill follows, so the middle stays clear for what lies below.
    brush.canvas.roundRect(box.inset(width / 2 + 1), brush.row.flag("round") ? box.least() : cornerOf(box, 6));
    if (brush.lit()) innerShadow(brush.canvas, cornerOf(box, 12), color.lighter(0.2).alpha(1));
    rim(brush.canvas, box, width, brush.lit() ? color.lighter(0.35) : color);
    label(brush, box.inset(6), kOnSurface);
}

void banner(const Brush& brush) {
    ribbon(brush, brush.box(), brush.color(kRed.darker(0.15)));
}

void plate(const Brush& brush) {
    const Box box = brush.box().inset(2);
    // The length of the pointed ends: a plate box 200 x 40 gives min(16.8, 33.3, 16) = 16. The
    // label is inset by the same amount, which keeps it off the points.
    const double point = std::min({box.h * 0.42, box.w / 6, 16.0});
    brush.canvas.polygon({box.at(0, 0.5),
                          {box.x + point, box.y},
                          {box.right() - point, box.y},
                          box.at(1, 0.5),
                          {box.right() - point, box.bottom()},
                          {box.x + point, box.bottom()}});
    const Color color = brush.color(kBrown);
    leather(brush.canvas, box, deep(color).mix(color, 0.4));
    rim(brush.canvas, box, std::clamp(box.h / 18, 1.2, 2.2));
    label(brush, box.inset(point, 1), {.largest = 24});
}

Paint fadingEnds(const Box& box, Color color) {
    // A fade is at most 70 pixels long: a box 700 wide fades over a tenth at each end, one of 280
    // or less over a quarter.
    const double share = std::min(0.25, 70 / box.w);
    return Paint::horizontal(box, {{0, color.alpha(0)}, {share, color}, {1 - share, color}, {1, color.alpha(0)}});
}

void band(const Brush& brush) {
    const Box box = brush.box();
    brush.canvas.rect(box).fill(fadingEnds(box, deep(brush.color(kDark)).alpha(0.85)));
    for (const double y : {0.0, box.h - 1})
        brush.canvas.rect({0, y, box.w, 1}).fill(fadingEnds(box, kGold.alpha(0.85)));
    label(brush, box.inset(box.w * 0.08, 2), {.largest = 26});
}

void bubble(const Brush& brush) {
    // In the order of the choices below, whose position is the index. The zero entry for "none"
    // shrinks the tail to a point that the body covers.
    constexpr Point kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, 0}};
    Canvas& canvas = brush.canvas;
    const Point out = kDirections[brush.choice("tail", {"down", "up", "left", "right", "none"})];
    const double length = std::min(brush.box().least() / 5, 13.0);
    const Point half = out * (length / 2);
    // Shrinking and then shifting takes the room from the tail's side alone. With a tail of 12
    // pointing down, the body keeps 2 pixels above and 14 below.
    const Box body = brush.box().inset(2 + std::abs(half.x), 2 + std::abs(half.y)).moved(-half.x, -half.y);
    // One pixel inside the body, so that the tail overlaps it.
    const Point root = body.at(0.5 + out.x / 2, 0.5 + out.y / 2) - out;
    const Point across = Point{out.y, out.x} * (length * 0.7);
    const std::vector<Point> tail{root - across, root + out * length, root + across};
    const Color color = brush.color(kCream).mix(kCream, 0.6);
    const Paint paper = Paint::vertical(brush.box(), color.lighter(0.7), color.darker(0.06));
    // The order joins the two shapes: the tail's outline goes under the body, and the last fill,
    // without a stroke, wipes out the body's outline where the tail leaves it.
    canvas.polygon(tail).stroke(kBrown, 4);
    canvas.roundRect(body, cornerOf(body, 12)).stroke(kBrown, 4).fill(paper);
    canvas.polygon(tail).fill(paper);
    label(brush, body.inset(6, 2), kOnPaper);
}

void divider(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    Box box = brush.box();
    const Color color = brush.color(kGold);
    if (box.h > box.w) {
        // Swaps x and y, so a tall divider is drawn by the same code as a wide one. The box's
        // sides must be swapped along with it.
        const cairo_matrix_t mirror{0, 1, 1, 0, 0, 0};
        cairo_transform(canvas.cr(), &mirror);
        std::swap(box.w, box.h);
    }
    // Whole numbers keep both lines sharp: a height of 9 puts the coloured line at 4 and its
    // shadow at 5.
    const double y = std::floor((box.h - 1) / 2);
    canvas.rect({0, y + 1, box.w, 1}).fill(fadingEnds(box, kEdge.alpha(0.7)));
    canvas.rect({0, y, box.w, 1}).fill(fadingEnds(box, color));
    // Too thin for the star; at 7 its radius is 2.5.
    if (box.h < 7) return;
    const double radius = std::min(box.h / 2 - 1, 5.0);
    canvas.star({box.w / 2, y + 0.5}, radius, radius, 2).stroke(kEdge, 2).fill(metal(box, color));
}

void shade(const Brush& brush) {
    const Color color = brush.color(kBlack).alpha(brush.row.flag("solid") ? 1 : 0.6);
    brush.canvas.roundRect(brush.box(), brush.row.number("radius", 0)).fill(color);
    label(brush, brush.box().inset(4, 1), kOnSurface);
}

// Leaves the canvas empty, so that only the picture's further layers show.
void blank(const Brush&) {}

}  // namespace

// The names that rows use as their style. styleOf merges these with the other families, so a name
// must not occur in two of them.
Styles surfaceStyles() {
    return {{"dialog", dialog}, {"panel", panel},   {"inset", inset},     {"row", listRow},   {"parchment", parchment},
            {"field", field},   {"slot", slot},     {"frame", frame},     {"banner", banner}, {"plate", plate},
            {"band", band},     {"bubble", bubble}, {"divider", divider}, {"shade", shade},   {"blank", blank}};
}

}  // namespace sample
