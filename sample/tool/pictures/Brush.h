// What a picture style is given, and the palette and materials that make all styles one look.
#pragma once

#include "core/Canvas.h"
#include "core/Random.h"
#include "core/Source.h"

namespace sample {

namespace palette {
inline constexpr Color kGold = rgb(0xf2b632);
inline constexpr Color kCream = rgb(0xfff0c4);
inline constexpr Color kBrown = rgb(0x4a2f1e);
inline constexpr Color kWood = rgb(0x7c4c28);
inline constexpr Color kDark = rgb(0x1e130d);
inline constexpr Color kRed = rgb(0xd23c2c);
inline constexpr Color kGreen = rgb(0x52b234);
inline constexpr Color kBlue = rgb(0x2f7fd0);
/// The dark line round everything.
inline constexpr Color kEdge = rgb(0x241206);
}  // namespace palette

enum class State { Normal, Pressed, Selected, Disabled };

struct Brush {
    Canvas& canvas;
    const Row& row;
    /// Which of the `count` pictures of a range this is.
    int index = 0;
    int count = 1;

    Box box() const { return canvas.box(); }
    Color color(Color fallback, const std::string& key = "color") const;
    State state() const;
    bool lit() const { return state() == State::Pressed || state() == State::Selected; }
    std::string emoji() const;
    /// The position of an option's value among `choices`; the first is the default.
    std::size_t choice(const std::string& key, const std::vector<std::string>& choices) const;
    /// 0 up to (not including) 1 over a looping animation.
    double phase() const { return static_cast<double>(index) / count; }
    /// The same for all frames of a row.
    Random random() const { return Random(static_cast<std::uint64_t>(row.number("seed", 1))); }
};

using Style = void (*)(const Brush&);
using Styles = std::map<std::string, Style>;

Styles surfaceStyles();
Styles controlStyles();
Styles letteringStyles();
Styles iconStyles();
Styles effectStyles();

/// Polished metal, lit from above.
Paint metal(const Box& box, Color color = palette::kGold);
/// Strokes the current path as a metal rim between dark lines.
void rim(Canvas& canvas, const Box& box, double width, Color color = palette::kGold);
/// Fills the current path like a cast token: dark outline, bright top, bevelled edge.
void emboss(Canvas& canvas, const Box& box, Color color);
/// Darkens (or lights) the inside of the current path along its edge.
void innerShadow(Canvas& canvas, double depth, Color color);
/// Mottles the inside of the current path like leather or paper.
void mottle(Canvas& canvas, const Box& box, double strength);
void bead(Canvas& canvas, Point centre, double radius, Color color);
/// A soft light that fills the box.
void glow(Canvas& canvas, const Box& box, Color color);
/// A four-pointed glint.
void glint(Canvas& canvas, Point centre, double radius, Color color);

}  // namespace sample
