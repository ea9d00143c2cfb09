/*
 * Turns words and emoji into outlined shapes that fill a given box. Words are laid out at a fixed
 * measuring size; fit works out the scale and narrowing, bestFit tries a line break, and letter
 * places the lines and has letterLine trace, stroke and fill them. Longer text goes through prose,
 * which wraps at its real size and steps down until it fits. label divides a box between emoji and
 * words. The row's ink, size and alignment count only once adjusted has been applied to a look.
 */
#include "pictures/Lettering.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace sample {
namespace {

using namespace palette;
using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// Words are measured at this size and scaled.
constexpr double kMeasuringSize = 100;
/// Shares of the type size.
constexpr double kCapHeight = 0.7;
constexpr double kDescent = 0.21;
constexpr double kLinePitch = 1.06;
/// Letters are narrowed this far before they are made smaller.
constexpr double kNarrowest = 0.84;

Layout layOut(const Canvas& canvas, const std::string& words, const char* face, double size) {
    Layout layout(pango_cairo_create_layout(canvas.cr()), g_object_unref);
    // Hinting is off so that glyph shapes and advances scale evenly: a width measured at size 100
    // must hold at any other size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    PangoFontDescription* font = pango_font_description_from_string(face);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    return layout;
}

// How far the outline reaches beyond the glyph. Size 20 gives 1.9, size 10 is raised to 1.25 and
// size 50 is cut to 4.5.
double outlineFor(double size) {
    return std::clamp(size * 0.095, 1.25, 4.5);
}

/// Lines of words with the type size and narrowing at which they fit a box.
struct Setting {
    Layout layout;
    int lines = 1;
    /// The widest line, in type sizes.
    double width = 0;
    double size = 0;
    double narrowing = 1;
};

// Finds the largest size at which the words fit the box, with no wrapping: lines come only from
// breaks already in the words.
Setting fit(const Canvas& canvas, const std::string& words, const Box& box, const Lettering& lettering) {
    Setting set{
        layOut(canvas, words, lettering.display ? "Liberation Serif Bold" : "Liberation Sans Bold", kMeasuringSize)};
    int width = 0;
    pango_layout_get_pixel_size(set.layout.get(), &width, nullptr);
    // At least one pixel, because the width is a divisor below and empty words measure 0.
    set.width = std::max(width, 1) / kMeasuringSize;
    set.lines = pango_layout_get_line_count(set.layout.get());
    const double height = (set.lines - 1) * kLinePitch + kCapHeight + (lettering.capitals ? 0.06 : kDescent + 0.06);
    // Outline and size depend on each other, so the margin is taken from the largest size that the
    // height allows. The final size is no larger, so its outline fits too.
    const double margin = outlineFor(std::min(box.h / height, lettering.largest)) + 0.5;
    const Box room = box.inset(lettering.capitals ? margin * 0.7 : margin, margin);
    // Widened letters ignore the width of the box; only its height and the largest size limit
    // them.
    if (lettering.widening > 1) {
        set.size = std::max(1.0, std::min(lettering.largest, room.h / height));
        set.narrowing = lettering.widening;
        return set;
    }
    // The size may assume the tightest narrowing; the next step then narrows only as far as
    // needed. With 100 of room, words 5 type sizes wide and a height that allows 22, the size is
    // 22 and the narrowing 100 / 110 = 0.91. If the height allowed 30, the size would be 23.8 at
    // 0.84.
    set.size = std::max(1.0, std::min({lettering.largest, room.h / height, room.w / (set.width * kNarrowest)}));
    set.narrowing = std::clamp(room.w / (set.width * set.size), kNarrowest, 1.0);
    return set;
}

/// Breaks the words at the blank nearest their middle when that lets them be much larger.
Setting bestFit(const Canvas& canvas, std::string words, const Box& box, const Lettering& lettering) {
    Setting whole = fit(canvas, words, box, lettering);
    const std::size_t middle = words.size() / 2;
    const std::size_t before = words.rfind(' ', middle);
    const std::size_t after = words.find(' ', middle);
    // With no blank after the middle, npos makes the right side huge, so the blank before wins. In
    // "Daily Reward Chest" the middle is 9 and the blanks are at 5 and 12, so the break goes to
    // 12.
    const bool useBefore = before != std::string::npos && middle - before <= after - middle;
    const std::size_t blank = useBefore ? before : after;
    if (whole.lines > 1 || blank == std::string::npos) return whole;
    words[blank] = '\n';
    Setting broken = fit(canvas, words, box, lettering);
    // The gain must exceed a quarter, or the words stay on one line. The moves are required, as a
    // Setting owns its layout and cannot be copied.
    return broken.size > whole.size * 1.25 ? std::move(broken) : std::move(whole);
}

// The caps box reaches from the top of the capitals to the baseline. It places the line and also
// spans the colour gradients, so these follow the letters and not the whole picture.
void letterLine(Canvas& canvas, const Setting& set, PangoLayoutLine* line, const Box& caps, const Lettering& look) {
    const auto trace = [&](double drop) -> Canvas& {
        cairo_new_path(canvas.cr());
        // Only the path is built under the scale. The strokes come after it, so the outline stays
        // equally thick on narrowed letters.
        canvas.scoped([&] {
            cairo_translate(canvas.cr(), caps.x, caps.bottom() + drop);
            cairo_scale(canvas.cr(), set.size * set.narrowing / kMeasuringSize, set.size / kMeasuringSize);
            pango_cairo_layout_line_path(canvas.cr(), line);
        });
        return canvas;
    };
    const Color ink = look.ink;
    // Dark ink gets no outline, just a pale copy one pixel lower that must be painted first.
    if (ink.r + ink.g + ink.b < 0.9) {
        trace(1).fill(kWhite.alpha(0.45));
        trace(0).fill(ink);
        return;
    }
    const double outline = outlineFor(set.size);
    trace(outline * 0.55).stroke(kBlack.alpha(0.4), 2 * outline);
    // Half of a stroke lies inside the glyph and is covered by the later fill, hence twice the
    // outline.
    trace(0).stroke(look.edge, 2 * outline);
    if (look.display) {
        canvas.stroke(Paint::vertical(caps, ink.lighter(0.7), ink.darker(0.35)), set.size * 0.035);
        canvas.fill(Paint::vertical(
            caps,
            {{0, ink.lighter(0.92)}, {0.48, ink.lighter(0.35)}, {0.56, ink.darker(0.06)}, {1, ink.lighter(0.2)}}));
    } else {
        canvas.fill(Paint::vertical(caps, {{0, ink.lighter(0.75)}, {0.55, ink.lighter(0.18)}, {1, ink.darker(0.05)}}));
    }
}

// Shared with naturalWidth, so that a caption is measured with the look it is painted in.
Lettering captionLook(bool display) {
    return {.ink = display ? kGold : kCream, .display = display};
}

void caption(const Brush& brush) {
    label(brush, brush.box(), captionLook(false));
}

void title(const Brush& brush) {
    label(brush, brush.box(), captionLook(true));
}

void text(const Brush& brush) {
    prose(brush.canvas, brush.row.text(), brush.box().inset(2), Lettering{.largest = 16}.adjusted(brush));
}

// Paints the one character that the brush's index picks, so the picture is painted once for each
// index.
void digits(const Brush& brush) {
    const std::vector<std::string> all = characters(brush.row.text());
    if (std::ssize(all) < brush.count) brush.row.fail("there are more pictures than characters");
    Lettering look = Lettering{.ink = kGold, .capitals = true}.adjusted(brush);
    // All characters of a set take the size of its zero.
    const Setting zero = fit(brush.canvas, "0", brush.box(), look);
    look.largest = zero.size;
    if (brush.row.flag("wide")) {
        // Numbers drawn at a fixed pitch close to the glyphs' width: the zero fills its box, so that the digits of
        // "33" stand together rather than as two.
        constexpr double kWidest = 1.45;
        // The same side margins that fit leaves for capitals. A room of 26 and a zero 20 wide give
        // a widening of 1.3; a room of 40 is cut to 1.45. A result of 1 sends fit down its
        // ordinary path, where it may narrow the letters.
        const double room = brush.box().w - 2 * 0.7 * (outlineFor(zero.size) + 0.5);
        look.widening = std::clamp(room / (zero.width * zero.size), 1.0, kWidest);
    }
    letter(brush.canvas, all[static_cast<std::size_t>(brush.index)], brush.box(), look);
}

}  // namespace

Lettering Lettering::adjusted(const Brush& brush) const {
    Lettering look = *this;
    look.ink = brush.color(ink, "ink");
    look.largest = brush.row.number("size", largest);
    // The choices must stand in the order of the Align values, since the position is cast.
    if (brush.row.has("align")) look.align = static_cast<Align>(brush.choice("align", {"center", "left", "right"}));
    return look;
}

void letter(Canvas& canvas, const std::string& words, const Box& box, const Lettering& lettering) {
    if (words.empty()) return;
    const Setting set = bestFit(canvas, words, box, lettering);
    const double margin = outlineFor(set.size) + 0.5;
    const double block = ((set.lines - 1) * kLinePitch + kCapHeight) * set.size;
    const double hang = lettering.capitals ? 0 : kDescent * set.size;
    // The block is centred, but the last baseline stays high enough for descenders and outline. In
    // a box 40 high, one line of size 30 would centre at 30.5; the limit is 40 - 3.35 - 6.3 =
    // 30.35, which rounds to 30. The pitch is rounded too, so each baseline falls on a whole
    // pixel.
    double baseline =
        std::round(std::min(box.centre().y + block / 2, box.bottom() - margin - hang) - block + kCapHeight * set.size);
    for (int i = 0; i < set.lines; ++i, baseline += std::round(kLinePitch * set.size)) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(set.layout.get(), i);
        PangoRectangle extent;
        pango_layout_line_get_pixel_extents(line, nullptr, &extent);
        const double width = extent.width * set.size * set.narrowing / kMeasuringSize;
        const double share = lettering.align == Align::Centre ? 0.5 : lettering.align == Align::Left ? 0 : 1;
        // The alignment shares out what is left between the margins. When the line is wider than
        // that, the rest is negative and a centred line spills equally over both sides.
        const double x = box.x + margin + (box.w - 2 * margin - width) * share;
        letterLine(canvas, set, line, {x, baseline - kCapHeight * set.size, width, kCapHeight * set.size}, lettering);
    }
}

void prose(Canvas& canvas, const std::string& words, const Box& box, const Lettering& lettering) {
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_CENTER, PANGO_ALIGN_LEFT, PANGO_ALIGN_RIGHT};
    constexpr double kSmallest = 8;
    // Wrapping depends on the size, so the layout is made anew for each one. From 16 it tries 15,
    // 14 and so on; at 8 or less the text is drawn even if it is too high.
    for (double size = lettering.largest;; --size) {
        const Layout layout = layOut(canvas, words, "Liberation Sans Bold", size);
        pango_layout_set_width(layout.get(), static_cast<int>(box.w * PANGO_SCALE));
        pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(lettering.align)]);
        pango_layout_set_spacing(layout.get(), static_cast<int>(size * 0.2 * PANGO_SCALE));
        int height = 0;
        pango_layout_get_pixel_size(layout.get(), nullptr, &height);
        if (height > box.h && size > kSmallest) continue;
        pango_cairo_layout_path(canvas.start({box.x, std::round(box.centre().y - height / 2.0)}).cr(), layout.get());
        const Color ink = lettering.ink;
        // Light ink needs a dark edge to stand out. It is stroked before the fill, which covers
        // its inner half.
        if (ink.r + ink.g + ink.b > 1.2) canvas.stroke(lettering.edge.alpha(0.85), 1.5 + size / 12);
        canvas.fill(ink);
        return;
    }
}

void drawEmoji(const Brush& brush, Canvas& canvas, const Box& box) {
    const std::string emoji = brush.emoji();
    if (emoji.empty()) return;
    // The font holds bitmaps of this size only; Cairo's own scaling of them is coarse.
    constexpr double kBitmapSize = 109;
    Canvas large(160, 160);
    // The added variation selector asks for the coloured form of characters that also have a plain
    // one.
    const Layout layout = layOut(large, emoji + "\ufe0f", "Noto Color Emoji", kBitmapSize);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) brush.row.fail("no font has the emoji " + emoji);
    cairo_set_source_rgb(large.start({8, 8}).cr(), kCream.r, kCream.g, kCream.b);
    pango_cairo_show_layout(large.cr(), layout.get());
    // The glyph's real bounds, since the font leaves space around it. An empty result has to fail
    // here, as its width is a divisor below.
    const Box ink = large.inkBox();
    if (ink.w == 0) brush.row.fail("the emoji " + emoji + " draws nothing");

    const double edge = std::clamp(box.least() / 44, 0.7, 2.0);
    const Box room = box.inset(edge + 0.5);
    const double scale = std::min(room.w / ink.w, room.h / ink.h);
    Canvas layer(canvas.width(), canvas.height());
    // Two pixels more on each side keep the soft rim of the glyph. The target grows by the same 4
    // pixels, scaled, so the ink itself still fills the room.
    layer.drawInto(large.crop(ink.inset(-2)), Box::around(room.centre(), (ink.w + 4) * scale, (ink.h + 4) * scale));
    layer.tint(Paint::vertical(box, {{0, kCream.alpha(0.14)}, {0.5, kGold.alpha(0)}, {1, kEdge.alpha(0.24)}}));
    // Shadow, outline and emoji are stacked in this order; each covers the middle of the one
    // before.
    canvas.draw(layer.silhouette(kBlack.alpha(0.4), edge, edge), {0, edge});
    canvas.draw(layer.silhouette(kEdge, edge));
    canvas.draw(layer);
}

void label(const Brush& brush, const Box& box, const Lettering& lettering) {
    const Lettering look = lettering.adjusted(brush);
    const std::string words = brush.row.text();
    if (brush.emoji().empty()) return letter(brush.canvas, words, box, look);
    if (words.empty()) return drawEmoji(brush, brush.canvas, box);
    // The emoji gets a square. In a box of 120 x 40 with a largest size of 20 it is min(40, 48,
    // 32) = 32, which leaves 88 for the words.
    const double side = std::min({box.h, box.w / 2.5, look.largest * 1.6});
    const Setting set = bestFit(brush.canvas, words, {0, 0, box.w - side, box.h}, look);
    // This fit only tells how much width the words need, so that emoji and words can be centred as
    // one group; letter fits them again in the final box.
    const double width = std::min(box.w - side, set.width * set.size + 2 * outlineFor(set.size) + 3);
    const double left = look.align == Align::Left ? box.x : box.centre().x - (side + width) / 2;
    drawEmoji(brush, brush.canvas, {left, box.y, side, box.h});
    letter(brush.canvas, words, {left + side, box.y, width, box.h}, look);
}

void footLabel(const Brush& brush) {
    const Box box = brush.box();
    // The lower bound is capped by the picture's height: a picture 10 high gets a label of 10, one
    // of 60 gets 18 and one of 100 gets 28.
    const double height = std::clamp(box.h * 0.3, std::min(16.0, box.h), 28.0);
    letter(brush.canvas, brush.row.text(), {0, box.h - height, box.w, height}, Lettering{}.adjusted(brush));
}

int naturalWidth(const Row& row, int height, bool display) {
    Canvas scratch(1, 1);
    const Brush brush{scratch, row};
    // The box is so wide that the height decides the size. The scratch canvas only lends its
    // context for measuring.
    const Setting set = fit(scratch, row.text(), {0, 0, 1e4, 1.0 * height}, captionLook(display).adjusted(brush));
    const double width = set.width * set.size + 2 * outlineFor(set.size) + 2 + (brush.emoji().empty() ? 0 : height);
    // An even width keeps a centred picture on whole pixels.
    return 2 * static_cast<int>(std::ceil(width / 2));
}

Styles letteringStyles() {
    return {{"caption", caption}, {"title", title}, {"text", text}, {"digits", digits}};
}

}  // namespace sample
