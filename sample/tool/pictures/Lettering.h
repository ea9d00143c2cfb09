// Words and emoji, fitted into a box.
#pragma once

#include "pictures/Brush.h"

namespace sample {

enum class Align { Centre, Left, Right };

struct Lettering {
    Color ink = palette::kCream;
    Color edge = palette::kEdge;
    double largest = 200;
    Align align = Align::Centre;
    /// Gilded serif display letters.
    bool display = false;
    /// Digits and capitals only: they fill the height, as nothing hangs below the line.
    bool capitals = false;
    /// Above 1, the letters are widened that far, whatever their width: a set of digits keeps one width.
    double widening = 1;

    /// With the row's ink, size and alignment.
    Lettering adjusted(const Brush& brush) const;
};

/// Outlined words, as large as fit.
void letter(Canvas& canvas, const std::string& words, const Box& box, const Lettering& lettering = {});
/// Plain wrapped text, centred between top and bottom.
void prose(Canvas& canvas, const std::string& words, const Box& box, const Lettering& lettering);
/// An emoji with a dark outline and a shadow.
void drawEmoji(const Brush& brush, Canvas& canvas, const Box& box);
/// The row's emoji and words side by side, as on a button.
void label(const Brush& brush, const Box& box, const Lettering& lettering = {});
/// The row's words across the foot of the picture.
void footLabel(const Brush& brush);
/// The width that a caption or title of this height needs.
int naturalWidth(const Row& row, int height, bool display);

}  // namespace sample
