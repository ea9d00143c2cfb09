// A picture being painted: Cairo with short names, plus the pixel effects that Cairo lacks. Its y points down.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace sample {

inline constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The point at a distance from the origin, at an angle in radians clockwise from the right.
Point polar(double distance, double angle);

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double least() const { return std::min(w, h); }
    Point centre() const { return at(0.5, 0.5); }
    /// The point at shares of the width and height.
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Box inset(double by) const { return inset(by, by); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color mix(Color other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    /// Lights are warm and shadows cool, as a painter mixes them.
    constexpr Color lighter(double share) const { return mix({1, 0.99, 0.9, a}, share); }
    constexpr Color darker(double share) const { return mix({0.05, 0.02, 0.06, a}, share); }
    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
};

constexpr Color rgb(unsigned hex, double opacity = 1) {
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, opacity};
}

inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kBlack = rgb(0x000000);

struct Stop {
    double at;
    Color color;
};

/// A colour or a gradient.
class Paint {
public:
    Paint(Color color);
    static Paint linear(Point from, Point to, const std::vector<Stop>& stops);
    static Paint vertical(const Box& box, const std::vector<Stop>& stops);
    static Paint vertical(const Box& box, Color top, Color bottom) { return vertical(box, {{0, top}, {1, bottom}}); }
    static Paint horizontal(const Box& box, const std::vector<Stop>& stops);
    /// From the centre of the box to the ellipse that fits it.
    static Paint radial(const Box& box, const std::vector<Stop>& stops);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

/// A shape starts a new path; filling, stroking and clipping keep it: `canvas.circle(p, 9).fill(a).stroke(b, 2)`.
class Canvas {
public:
    Canvas(int width, int height);
    /// Reads a PNG or JPEG file.
    static Canvas load(const std::filesystem::path& file);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    Box box() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    cairo_t* cr() const { return cr_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    /// Premultiplied ARGB, row after row from the top.
    std::span<std::uint32_t> pixels() const;

    Canvas& rect(const Box& box);
    Canvas& roundRect(const Box& box, double radius);
    Canvas& ellipse(const Box& box);
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, 2 * radius, 2 * radius)); }
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    /// A smooth closed outline that cuts the corners of a polygon.
    Canvas& blob(const std::vector<Point>& points);
    Canvas& star(Point centre, double outer, double inner, int points, double turn = 0);
    Canvas& start(Point point);
    Canvas& lineTo(Point point);
    Canvas& curveTo(Point control, Point end);
    Canvas& curveTo(Point first, Point second, Point end);
    Canvas& close();

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    Canvas& clip();
    /// Lays paint over what is already there, leaving clear pixels clear.
    void tint(const Paint& paint);
    /// Keeps as much of each pixel as the paint is opaque there.
    void fade(const Paint& paint);

    void draw(const Canvas& picture, Point corner = {}, double opacity = 1);
    void drawInto(const Canvas& picture, const Box& box, double opacity = 1);

    /// Runs `paint` and then restores the clip, the transformation and the operator.
    template <typename Function>
    void scoped(Function&& paint) {
        cairo_save(cr());
        paint();
        cairo_restore(cr());
    }

    void blur(double radius);
    void desaturate(double share = 1);
    /// The picture's shape in one colour, grown by `spread` and blurred by `softness`: an outline, glow or shadow.
    Canvas silhouette(Color color, double spread = 0, double softness = 0) const;
    /// The smallest box round the visible pixels; empty when there are none.
    Box inkBox() const;
    Canvas crop(const Box& box) const;

    std::string png() const;
    std::string jpeg(int quality = 90) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

}  // namespace sample
