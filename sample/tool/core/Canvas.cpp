/*
 * Draws pictures with cairo and reads and writes them through gdk-pixbuf. Shape methods set the
 * context's current path and return the canvas, and fill, stroke and clip keep that path, so one
 * chain can use it several times. Blurring, desaturating, loading and encoding work on the pixels
 * themselves: 32-bit words with alpha in the top byte and colours already multiplied by it. Code
 * that writes pixels must mark the surface dirty afterwards, so that cairo takes note of the
 * change.
 */
#include "core/Canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace sample {
namespace {

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Index 0 is blue, 1 green, 2 red and 3 alpha: for 0x80402010, index 3 gives 0x80.
constexpr std::uint32_t channel(std::uint32_t pixel, int index) {
    return (pixel >> (8 * index)) & 255;
}

/// One box-blur pass along a row or column; the ends repeat their last pixel.
void blurLine(std::uint32_t* first, int count, int step, int radius, std::vector<std::uint32_t>& copy) {
    // The means need the old pixels after the line has been overwritten. The caller lends the
    // buffer, so it is not allocated anew for each line.
    copy.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) copy[i] = first[i * step];
    // Two channels share each sum, a 32-bit half each.
    const auto spread = [&](int i, int shift) {
        const std::uint64_t pixel = copy[std::clamp(i, 0, count - 1)] >> shift;
        // Bits 16 to 23 move up to 32 to 39: 0xAA00BB becomes 0xAA000000BB.
        return (pixel & 255) | ((pixel & 0xff0000) << 16);
    };
    // Replaces a division by the window's width with a multiplication and a shift. Radius 1 gives
    // 65536 / 3 + 1 = 21846, and three pixels of 255 sum to 765, which comes back as 765 * 21846
    // >> 16 = 255.
    const std::uint64_t scale = 65536 / (2 * radius + 1) + 1;
    // With the radius at most 100, the low half's product stays below 2^24 and cannot spill into
    // the upper half.
    const auto mean = [&](std::uint64_t sum) { return (sum * scale >> 16 & 255) | (sum * scale >> 32 & 0xff0000); };
    std::array<std::uint64_t, 2> sums{};
    // The first window is centred on pixel 0, so its left part repeats that pixel.
    for (int i = -radius; i <= radius; ++i) sums = {sums[0] + spread(i, 0), sums[1] + spread(i, 8)};
    for (int i = 0; i < count; ++i) {
        first[i * step] = static_cast<std::uint32_t>(mean(sums[0]) | mean(sums[1]) << 8);
        // The window slides on by one pixel, adding the one that enters and taking off the one
        // that leaves, so a larger radius costs no more per pixel.
        sums[0] += spread(i + radius + 1, 0) - spread(i - radius, 0);
        sums[1] += spread(i + radius + 1, 8) - spread(i - radius, 8);
    }
}

std::string encode(const Canvas& canvas, const char* format, const char* option, int value) {
    // JPEG has no alpha. Taking it as 255 leaves the multiplied colours as they are, so
    // transparent parts come out as if laid on black.
    const bool opaque = format == std::string_view("jpeg");
    const Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, !opaque, 8, canvas.width(), canvas.height()),
                        g_object_unref);
    const std::uint32_t* pixel = canvas.pixels().data();
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows may be padded, so each one starts from the rowstride and not where the last one
        // ended.
        guchar* out = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        for (int x = 0; x < canvas.width(); ++x, ++pixel) {
            const std::uint32_t alpha = opaque ? 255 : channel(*pixel, 3);
            // Writes red, green, blue and divides the alpha back out: 64 at alpha 128 gives 64 *
            // 255 / 128 = 127. Alpha 0 would divide by zero, and the cap keeps a colour above its
            // alpha from wrapping round.
            for (const int index : {2, 1, 0}) {
                *out++ = alpha == 0 ? 0 : static_cast<guchar>(std::min(255U, channel(*pixel, index) * 255 / alpha));
            }
            if (!opaque) *out++ = static_cast<guchar>(alpha);
        }
    }
    gchar* bytes = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &bytes, &size, format, nullptr, option, std::to_string(value).c_str(),
                                   nullptr)) {
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    }
    // The buffer was allocated by gdk-pixbuf and is freed after the string has copied it. The
    // string takes the size because the data can contain zero bytes.
    const std::unique_ptr<gchar, decltype(&g_free)> owner(bytes, g_free);
    return {bytes, size};
}

}  // namespace

// With y growing downwards, a growing angle turns clockwise: a quarter turn points down.
Point polar(double distance, double angle) {
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

// Takes over the pattern and destroys it with the paint.
Paint::Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
}

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

Paint Paint::linear(Point from, Point to, const std::vector<Stop>& stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::vertical(const Box& box, const std::vector<Stop>& stops) {
    return linear(box.at(0, 0), box.at(0, 1), stops);
}

Paint Paint::horizontal(const Box& box, const std::vector<Stop>& stops) {
    return linear(box.at(0, 0), box.at(1, 0), stops);
}

// Stretches a unit circle over the box. A pattern's matrix leads from the drawing to the pattern,
// so in a box 200 wide a point 100 right of the centre lands at 100 * 2 / 200 = 1, the last stop.
Paint Paint::radial(const Box& box, const std::vector<Stop>& stops) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), stops);
    cairo_matrix_t matrix;
    // The floor of 0.1 keeps an empty box from dividing by zero.
    cairo_matrix_init_scale(&matrix, 2 / std::max(box.w, 0.1), 2 / std::max(box.h, 0.1));
    // cairo applies this shift before the scale, so it is given in the drawing's own units.
    cairo_matrix_translate(&matrix, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(paint.pattern(), &matrix);
    return paint;
}

// A size below 1 becomes 1, so there is a pixel to draw on and drawInto can divide by the size.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)),
               cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), cairo_destroy) {
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
}

Canvas Canvas::load(const std::filesystem::path& file) {
    const Pixbuf read(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref);
    if (!read) throw std::runtime_error("cannot read the picture " + file.string());
    // Gives four bytes a pixel whatever the file held; a picture without alpha becomes opaque.
    const Pixbuf pixbuf(gdk_pixbuf_add_alpha(read.get(), false, 0, 0, 0), g_object_unref);
    Canvas canvas(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
    const guchar* in = gdk_pixbuf_read_pixels(pixbuf.get());
    for (std::uint32_t& pixel : canvas.pixels()) {
        const std::uint32_t alpha = in[3];
        // Multiplies the alpha in, as cairo expects: red 200 at alpha 128 is stored as 200 * 128 /
        // 255 = 100.
        pixel = alpha << 24 | in[0] * alpha / 255 << 16 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255;
        in += 4;
    }
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

// The span looks into the surface's own memory: writing to it changes the picture, even through a
// const canvas, and it must not outlive the canvas. Four-byte pixels leave no padding between
// rows, so it can run through the whole picture.
std::span<std::uint32_t> Canvas::pixels() const {
    // Lets cairo finish any pending drawing before the memory is touched.
    cairo_surface_flush(surface());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * static_cast<std::size_t>(height())};
}

Canvas& Canvas::rect(const Box& box) {
    cairo_new_path(cr());
    cairo_rectangle(cr(), box.x, box.y, box.w, box.h);
    return *this;
}

Canvas& Canvas::roundRect(const Box& box, double radius) {
    cairo_new_path(cr());
    // Leaves an empty path: a fill then paints nothing, and a clip shuts everything out.
    if (box.least() <= 0) return *this;
    // A larger radius would turn the inset box inside out.
    radius = std::clamp(radius, 0.0, box.least() / 2);
    const Box inner = box.inset(radius);
    double angle = kPi;
    // These are the arcs' centres, clockwise from the top left. cairo joins each arc to the next
    // with a straight edge.
    for (const Point corner : {inner.at(0, 0), inner.at(1, 0), inner.at(1, 1), inner.at(0, 1)}) {
        cairo_arc(cr(), corner.x, corner.y, radius, angle, angle + kPi / 2);
        angle += kPi / 2;
    }
    return close();
}

Canvas& Canvas::ellipse(const Box& box) {
    cairo_new_path(cr());
    // A scale of zero would put the cairo context into an error state that stops all later
    // drawing.
    if (box.least() <= 0.01) return *this;
    // The scale serves only to build the path. cairo keeps the path's points where they landed, so
    // a later stroke is not stretched with them.
    scoped([&] {
        cairo_translate(cr(), box.centre().x, box.centre().y);
        cairo_scale(cr(), box.w / 2, box.h / 2);
        cairo_arc(cr(), 0, 0, 1, 0, 2 * kPi);
    });
    return close();
}

Canvas& Canvas::line(const std::vector<Point>& points) {
    cairo_new_path(cr());
    // With no current point yet, the first cairo_line_to only sets the start.
    for (const Point point : points) lineTo(point);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points) {
    return line(points).close();
}

// The points pull the outline without lying on it: it passes through the midpoints between
// neighbours, which makes the joins smooth. It starts at the midpoint of the last and first
// points, where the final curve ends. There must be at least one point.
Canvas& Canvas::blob(const std::vector<Point>& points) {
    start((points.back() + points.front()) * 0.5);
    for (std::size_t i = 0; i < points.size(); ++i) {
        curveTo(points[i], (points[i] + points[(i + 1) % points.size()]) * 0.5);
    }
    return close();
}

Canvas& Canvas::star(Point centre, double outer, double inner, int points, double turn) {
    cairo_new_path(cr());
    // Tips and notches take turns, kPi / points apart: 36 degrees for five points. The quarter
    // turn taken off puts the first tip straight up.
    for (int i = 0; i < 2 * points; ++i) {
        lineTo(centre + polar(i % 2 == 0 ? outer : inner, turn - kPi / 2 + i * kPi / points));
    }
    return close();
}

Canvas& Canvas::start(Point point) {
    return line({point});
}

Canvas& Canvas::lineTo(Point point) {
    cairo_line_to(cr(), point.x, point.y);
    return *this;
}

Canvas& Canvas::curveTo(Point control, Point end) {
    Point from;
    cairo_get_current_point(cr(), &from.x, &from.y);
    // cairo has only cubic curves, so the single control is split in two, each two thirds of the
    // way to it from an end. From 0 to 6 with control 3, they lie at 2 and 4.
    return curveTo(from + (control - from) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

Canvas& Canvas::curveTo(Point first, Point second, Point end) {
    cairo_curve_to(cr(), first.x, first.y, second.x, second.y, end.x, end.y);
    return *this;
}

Canvas& Canvas::close() {
    cairo_close_path(cr());
    return *this;
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(cr(), paint.pattern());
    cairo_fill_preserve(cr());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(cr(), paint.pattern());
    cairo_set_line_width(cr(), width);
    cairo_stroke_preserve(cr());
    return *this;
}

// Narrows whatever clip is already set and lasts until the state is restored, which is why
// drawInto calls it inside scoped.
Canvas& Canvas::clip() {
    cairo_clip_preserve(cr());
    return *this;
}

void Canvas::tint(const Paint& paint) {
    scoped([&] {
        // ATOP paints only where the picture already has ink and leaves its alpha unchanged.
        cairo_set_operator(cr(), CAIRO_OPERATOR_ATOP);
        cairo_set_source(cr(), paint.pattern());
        cairo_paint(cr());
    });
}

void Canvas::fade(const Paint& paint) {
    scoped([&] {
        // DEST_IN multiplies the picture by the paint's alpha and ignores its colour: an alpha of
        // 0.5 halves what is there.
        cairo_set_operator(cr(), CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr(), paint.pattern());
        cairo_paint(cr());
    });
}

void Canvas::draw(const Canvas& picture, Point corner, double opacity) {
    scoped([&] {
        cairo_set_source_surface(cr(), picture.surface(), corner.x, corner.y);
        cairo_paint_with_alpha(cr(), opacity);
    });
}

void Canvas::drawInto(const Canvas& picture, const Box& box, double opacity) {
    if (box.least() <= 0) return;
    scoped([&] {
        // Replaces the current path, so an outline begun before this call is lost.
        rect(box).clip();
        cairo_translate(cr(), box.x, box.y);
        cairo_scale(cr(), box.w / picture.width(), box.h / picture.height());
        cairo_set_source_surface(cr(), picture.surface(), 0, 0);
        // Without it the scaled picture's border would blend into transparency. It also repeats
        // the edge pixels outwards without end, which the clip cuts off at the box.
        cairo_pattern_set_extend(cairo_get_source(cr()), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cr(), opacity);
    });
}

void Canvas::blur(double radius) {
    if (radius <= 0) return;
    // From 1.5 up, two passes share the radius, which is smoother than one box: 5 gives a reach of
    // 3 in each.
    const int passes = radius < 1.5 ? 1 : 2;
    // At least 1, so that a tiny radius still blurs, and at most 100, which the packed sums in
    // blurLine rely on.
    const int reach = std::clamp(static_cast<int>(std::lround(radius / passes)), 1, 100);
    std::uint32_t* data = pixels().data();
    std::vector<std::uint32_t> copy;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height(); ++y) blurLine(data + y * width(), width(), 1, reach, copy);
        // A column's neighbouring pixels lie one row's width apart in memory.
        for (int x = 0; x < width(); ++x) blurLine(data + x, height(), width(), reach, copy);
    }
    cairo_surface_mark_dirty(surface());
}

void Canvas::desaturate(double share) {
    for (std::uint32_t& pixel : pixels()) {
        // The weights add up to 1, so the grey of multiplied colours does not pass the alpha.
        const double grey = 0.11 * channel(pixel, 0) + 0.59 * channel(pixel, 1) + 0.3 * channel(pixel, 2);
        std::uint32_t mixed = pixel & 0xff000000;
        for (const int i : {0, 1, 2}) {
            // A share of 0 keeps the colour and 1 gives full grey; the alpha is carried over as it
            // was.
            mixed |= static_cast<std::uint32_t>(std::lerp(channel(pixel, i), grey, share)) << (8 * i);
        }
        pixel = mixed;
    }
    cairo_surface_mark_dirty(surface());
}

// Widens the picture's shape with copies set in a ring, recolours it and softens it last. The
// result has the picture's size, so whatever spreads past the edge is cut off.
Canvas Canvas::silhouette(Color color, double spread, double softness) const {
    Canvas shape(width(), height());
    shape.draw(*this);
    // A wider ring needs more copies to look round: a spread of 3 takes 16, or 22.5 degrees apart,
    // and a spread of 2 takes 8.
    const int copies = spread > 0 ? (spread > 2 ? 16 : 8) : 0;
    for (int i = 0; i < copies; ++i) shape.draw(*this, polar(spread, 2 * kPi * i / copies));
    shape.scoped([&] {
        // IN keeps the coverage drawn so far and replaces its colour with the new one.
        cairo_set_operator(shape.cr(), CAIRO_OPERATOR_IN);
        shape.rect(box()).fill(color);
    });
    shape.blur(softness);
    return shape;
}

Box Canvas::inkBox() const {
    const int w = width();
    // Left and top start at the far side, so the first inked pixel pulls them in. Right and bottom
    // are one past the ink: columns 3 to 5 give 3 and 6, a width of 3.
    int left = w, top = height(), right = 0, bottom = 0;
    const std::span<const std::uint32_t> all = pixels();
    for (int i = 0; i < std::ssize(all); ++i) {
        if (channel(all[i], 3) == 0) continue;
        left = std::min(left, i % w);
        right = std::max(right, i % w + 1);
        top = std::min(top, i / w);
        // Rows come in rising order, so the latest inked one is the lowest and needs no max.
        bottom = i / w + 1;
    }
    // Any ink makes right at least 1, so 0 means an entirely transparent picture.
    if (right == 0) return {};
    return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

// Fractions of the size are dropped, so a width of 10.7 gives 10 pixels. Where the box reaches
// past the picture, the part stays transparent.
Canvas Canvas::crop(const Box& box) const {
    Canvas part(static_cast<int>(box.w), static_cast<int>(box.h));
    part.draw(*this, {-box.x, -box.y});
    return part;
}

// PNG compression loses nothing, so the level affects only size and time.
std::string Canvas::png() const {
    return encode(*this, "png", "compression", 3);
}

// gdk-pixbuf takes a quality from 0 to 100; outside that range the encoding fails and encode
// throws.
std::string Canvas::jpeg(int quality) const {
    return encode(*this, "jpeg", "quality", quality);
}

}  // namespace sample
