// The styles that show a thing: emoji on tiles and medallions, and vector drawings.
#include "pictures/Lettering.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace sample {
namespace {

using namespace palette;

/// Fills the current path with a coloured light that shines from behind the emoji.
void backlight(Canvas& canvas, const Box& box, Color color) {
    // The caller traces the shape first. The gradient is larger than the box, so its darkest stop
    // falls towards or past the edge.
    canvas.fill(Paint::radial(box.inset(-box.least() * 0.22),
                              {{0, color.lighter(0.45)}, {0.42, color.darker(0.18)}, {1, color.darker(0.8)}}));
    innerShadow(canvas, box.least() / 9, kBlack.alpha(0.45));
    canvas.scoped([&] {
        // The rays reach beyond the corners of the box and are cut by the clip. The star replaces
        // the caller's path, which is why icon and medal trace theirs again for the rim.
        canvas.clip().star(box.centre(), std::max(box.w, box.h) * 0.8, box.least() * 0.2, 12, 0.13);
        canvas.fill(Paint::radial(box.inset(-box.least() * 0.1), {{0, kWhite.alpha(0.3)}, {1, kWhite.alpha(0)}}));
    });
}

void glyph(const Brush& brush) {
    if (brush.emoji().empty()) brush.row.fail("a glyph needs an emoji");
    // The larger margin makes a pressed glyph shrink a little.
    Box box = brush.box().inset(brush.box().least() * (brush.state() == State::Pressed ? 0.08 : 0.02));
    // Leaves the lowest part of the box to the foot label.
    if (!brush.row.text().empty()) box.h *= 0.86;
    drawEmoji(brush, brush.canvas, box);
    footLabel(brush);
}

void icon(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    const Color color = brush.color(kWood);
    backlight(canvas.roundRect(box.inset(1), 4), box, brush.state() == State::Pressed ? color.darker(0.3) : color);
    drawEmoji(brush, canvas, box.inset(box.least() * 0.12));
    // The inset of 1.7 is half of the rim's full width, 1.4 plus 2 for its dark lines, so the rim
    // just touches the picture's edge.
    rim(canvas.roundRect(box.inset(1.7), 4), box, 1.4, brush.lit() ? kCream : color.lighter(0.2));
    const double height = std::max(16.0, box.h * 0.32);
    letter(canvas, brush.row.text(), {2, box.h - height - 1, box.w - 4, height},
           Lettering{.align = Align::Right}.adjusted(brush));
}

void medal(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    // Text takes a tenth of the height from the disc, which then moves up.
    const double foot = brush.row.text().empty() ? 0 : box.h * 0.1;
    const double side = std::min(box.w, box.h - foot);
    const double width = std::clamp(side / 17, 1.5, 6.0);
    // The rim's dark line reaches width / 2 + 1 past the disc's edge, so this inset keeps it
    // inside with 0.2 to spare.
    const Box disc = Box::around({box.w / 2, (box.h - foot) / 2}, side, side).inset(width / 2 + 1.2);
    const Color color = brush.color(kBlue);
    backlight(canvas.ellipse(disc), disc, brush.state() == State::Pressed ? color.darker(0.35) : color);
    rim(canvas.ellipse(disc), disc, width, brush.state() == State::Selected ? kCream : kGold);
    drawEmoji(brush, canvas, disc.inset(side * 0.14).moved(0, brush.state() == State::Pressed ? 1 : 0));
    footLabel(brush);
}

void svg(const Brush& brush) {
    const Row& row = brush.row;
    const Box box = brush.box();
    const Color color = brush.color(kGold);
    // A file is looked up relative to the folder of the row's own file. Otherwise the row's text
    // is the body of a drawing whose units match the picture, and the row's colour is available
    // there as currentColor; a file does not receive that colour.
    const std::string source = row.has("file")
                                   ? readFile(row.where.file.parent_path() / row.option("file"))
                                   : fmt::format(
                                         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {} {}' "
                                         "color='rgb({:.0f},{:.0f},{:.0f})'>{}</svg>",
                                         box.w, box.h, color.r * 255, color.g * 255, color.b * 255, row.text());
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, box.w, box.h};
    // Both calls share one error pointer, which GLib wants null on entry. That holds because
    // rendering is tried only after loading has succeeded. A null handle skips it and leaves the
    // loading error in place.
    if (drawing && rsvg_handle_render_document(drawing.get(), brush.canvas.cr(), &viewport, &error)) return;
    // Takes ownership before the row fails, so that the error is freed even if fail leaves by an
    // exception.
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    row.fail(error->message);
}

}  // namespace

Styles iconStyles() {
    return {{"glyph", glyph}, {"icon", icon}, {"medal", medal}, {"svg", svg}};
}

}  // namespace sample
