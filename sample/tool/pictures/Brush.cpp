/*
 * Reads a row's options into colours, states and list positions, and paints the materials that the
 * styles share. Unknown option values go to row.fail, while missing ones give a default. rim,
 * emboss, innerShadow and mottle work on the path the caller has just traced, so that path has to
 * survive the strokes and fills before them; bead, glow and glint trace paths of their own in its
 * place. Clips and transforms set up here stay inside canvas.scoped.
 */
#include "pictures/Brush.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace sample {

using namespace palette;

Color Brush::color(Color fallback, const std::string& key) const {
    static const std::map<std::string, Color> kNamed{
        {"gold", kGold},          {"yellow", rgb(0xffe04a)}, {"orange", rgb(0xf0802a)}, {"red", kRed},
        {"pink", rgb(0xf06ea0)},  {"purple", rgb(0x9650d8)}, {"blue", kBlue},           {"cyan", rgb(0x52d2f2)},
        {"teal", rgb(0x24a096)},  {"green", kGreen},         {"lime", rgb(0xa4e43c)},   {"brown", kBrown},
        {"wood", kWood},          {"dark", kDark},           {"grey", rgb(0x8a8580)},   {"silver", rgb(0xc6ccd6)},
        {"white", rgb(0xf8f8f8)}, {"cream", kCream},         {"black", rgb(0x0c0908)},  {"q1", rgb(0xb4ada0)},
        {"q2", rgb(0x56bc44)},    {"q3", rgb(0x3a92ee)},     {"q4", rgb(0xaa56ea)},     {"q5", rgb(0xf89a28)},
        {"q6", rgb(0xec4034)}};
    if (!row.has(key)) return fallback;
    const std::string name = row.option(key);
    if (const auto named = kNamed.find(name); named != kNamed.end()) return named->second;
    unsigned hex = 0;
    const char* end = name.data() + name.size();
    // Exactly six hex digits pass, with no prefix: "d23c2c" is read to its end, "#d23c2" stops at
    // its first character and "fff" fails on length.
    if (name.size() != 6 || std::from_chars(name.data(), end, hex, 16).ptr != end) {
        row.fail("\"" + name + "\" is not a colour");
    }
    return rgb(hex);
}

State Brush::state() const {
    // The list must keep the order of the State enumerators, because the position is cast straight
    // to one: "selected" is at 2, which is State::Selected.
    return static_cast<State>(choice("state", {"normal", "pressed", "selected", "disabled"}));
}

std::string Brush::emoji() const {
    for (const std::string& word : row.words) {
        // A set top bit marks a byte of a non-ASCII UTF-8 character, so plain words drop out
        // before row.flag is asked about them.
        if (std::ranges::any_of(word, [](char byte) { return (byte & 0x80) != 0; }) && row.flag(word)) return word;
    }
    return "";
}

std::size_t Brush::choice(const std::string& key, const std::vector<std::string>& choices) const {
    // The list must not be empty, as front() is read even when the row has the option.
    const auto found = std::ranges::find(choices, row.option(key, choices.front()));
    if (found == choices.end()) row.fail(fmt::format("{} must be one of: {}", key, fmt::join(choices, " ")));
    return static_cast<std::size_t>(found - choices.begin());
}

Paint metal(const Box& box, Color color) {
    return Paint::vertical(box, {{0, color.lighter(0.72)},
                                 {0.3, color.lighter(0.15)},
                                 {0.62, color.darker(0.28)},
                                 {0.85, color.darker(0.05)},
                                 {1, color.darker(0.22)}});
}

void rim(Canvas& canvas, const Box& box, double width, Color color) {
    // The dark stroke is 2 wider than the metal laid over it, so 1 shows on either side.
    canvas.stroke(kEdge, width + 2).stroke(metal(box, color), width);
    if (width >= 3) canvas.stroke(color.lighter(0.8).alpha(0.45), width / 4);
}

void emboss(Canvas& canvas, const Box& box, Color color) {
    const double edge = std::clamp(box.least() / 14, 1.0, 2.5);
    // The fill covers the inner half of this stroke and leaves the outer half as the outline. With
    // a least side of 28, edge is 2, the stroke 4 and the visible outline 2.
    canvas.stroke(color.darker(0.82), 2 * edge);
    canvas.fill(Paint::vertical(box, {{0.05, color.lighter(0.65)}, {0.5, color}, {1, color.darker(0.32)}}));
    canvas.scoped([&] {
        canvas.clip().stroke(Paint::vertical(box, color.lighter(0.9).alpha(0.9), color.lighter(0.3).alpha(0.3)),
                             1.6 * edge);
    });
}

void innerShadow(Canvas& canvas, double depth, Color color) {
    const int steps = std::clamp(static_cast<int>(depth), 2, 10);
    canvas.scoped([&] {
        canvas.clip();
        for (int step = 1; step <= steps; ++step) {
            // The clip hides the outer half of each stroke, so the widest one reaches depth
            // inwards. The strokes overlap most at the edge, which makes the shade fade towards
            // the middle: depth 4 gives widths of 1, 2.8, 5.2 and 8.
            canvas.stroke(color.alpha(color.a / steps), 2 * depth * std::pow(1.0 * step / steps, 1.5));
        }
    });
}

void mottle(Canvas& canvas, const Box& box, double strength) {
    // The fixed seed gives the same mottling on every run.
    Random random(7);
    for (const double grain : {26.0, 7.0, 2.0}) {
        // One noise pixel becomes a grain-sized cell. The 2 spare cells make up for the rounding
        // down and the half-cell shift: a width of 100 at grain 26 takes 5 cells, from -13 to 117.
        Canvas noise(static_cast<int>(box.w / grain) + 2, static_cast<int>(box.h / grain) + 2);
        for (std::uint32_t& pixel : noise.pixels()) {
            const auto alpha = static_cast<std::uint32_t>(random.unit() * strength * 255);
            // Cairo's ARGB pixels are premultiplied, so the colour parts must not exceed alpha;
            // the warm specks use alpha, 5/6 and 1/2 of it. Strength above 1 could overflow the
            // alpha byte.
            pixel = alpha << 24 | (random.chance(0.35) ? alpha << 16 | alpha * 5 / 6 << 8 | alpha / 2 : 0);
        }
        // Cairo has to be told that pixels were written directly, or it may draw stale contents.
        cairo_surface_mark_dirty(noise.surface());
        canvas.scoped([&] {
            canvas.clip();
            cairo_translate(canvas.cr(), box.x - grain / 2, box.y - grain / 2);
            cairo_scale(canvas.cr(), grain, grain);
            canvas.draw(noise);
        });
    }
}

void bead(Canvas& canvas, Point centre, double radius, Color color) {
    const Box box = Box::around(centre, 2 * radius, 2 * radius);
    canvas.circle(centre, radius).stroke(kEdge, std::min(2.0, radius / 2));
    // The gradient's centre sits below the bead's, so the colour is lightest low down, opposite
    // the shine near the top.
    canvas.fill(Paint::radial(box.inset(-radius * 0.2).moved(0, radius * 0.3),
                              {{0, color.lighter(0.45)}, {0.55, color}, {1, color.darker(0.5)}}));
    const Box shine = Box::around(box.at(0.45, 0.28), radius * 1.05, radius * 0.7);
    canvas.ellipse(shine).fill(Paint::vertical(shine, kWhite.alpha(0.9), kWhite.alpha(0.1)));
}

void glow(Canvas& canvas, const Box& box, Color color) {
    // The stops scale the colour's own alpha, so a faint colour gives a faint glow, and the last
    // one is clear so that the rectangle leaves no hard border.
    canvas.rect(box).fill(Paint::radial(box, {{0, color},
                                              {0.25, color.alpha(color.a * 0.72)},
                                              {0.55, color.alpha(color.a * 0.28)},
                                              {0.8, color.alpha(color.a * 0.07)},
                                              {1, color.alpha(0)}}));
}

void glint(Canvas& canvas, Point centre, double radius, Color color) {
    glow(canvas, Box::around(centre, 2 * radius, 2 * radius), color);
    canvas.star(centre, radius, radius * 0.17, 4).fill(color.lighter(0.85));
}

}  // namespace sample
