/*
 * Reads what a picture's rows say and paints them. expand turns a row with its layers into one
 * Picture for each value of the range in its name, with all choices settled. Picture::paint then
 * takes the size from the first row, paints each layer on a canvas of its own through the style
 * its third word names, and composes the layers in order. Size, style and range errors are
 * reported through the row they come from.
 */
#include "pictures/Picture.h"

#include "pictures/Lettering.h"
#include "scenery/Scenery.h"

#include <fmt/format.h>

#include <cmath>

namespace sample {
namespace {

constexpr std::size_t kSizeWord = 1;
constexpr std::size_t kStyleWord = 2;
constexpr double kLargestSide = 2048;

Style styleOf(const Row& row) {
    // Built at the first call and kept. Merging leaves an existing entry alone, so if two families
    // used one name, the earlier family would win.
    static const Styles kStyles = [] {
        Styles all;
        for (const auto family :
             {surfaceStyles, controlStyles, letteringStyles, iconStyles, effectStyles, sceneryStyles}) {
            all.merge(family());
        }
        return all;
    }();
    const auto found = kStyles.find(row.word(kStyleWord));
    if (found == kStyles.end()) row.fail("there is no style \"" + row.word(kStyleWord) + "\"");
    return found->second;
}

Point pairOf(const Row& row, const std::string& text, char separator) {
    const std::vector<std::string> parts = split(text, separator);
    if (parts.size() != 2)
        row.fail(fmt::format("\"{}\" should be two numbers with \"{}\" between them", text, separator));
    return {toNumber(parts[0], row.where), toNumber(parts[1], row.where)};
}

/// The width is 0 when it follows from the words.
Point statedSize(const Row& row) {
    // The leading zero lets the width be left out: "x40" becomes "0x40" and reads as 0 by 40,
    // while "120x40" becomes "0120x40" and still reads as 120.
    const Point size = pairOf(row, "0" + row.word(kSizeWord), 'x');
    if (size.y < 1 || std::max(size.x, size.y) > kLargestSide) row.fail("a picture's sides must be 1 to 2048 long");
    return size;
}

// Gives the final size. An open width is measured from the words, which only the two styles laid
// out on one line at full height support.
Point sizeOf(const Row& row) {
    Point size = statedSize(row);
    if (size.x > 0) return size;
    const std::string& style = row.word(kStyleWord);
    if (style != "caption" && style != "title") row.fail("only a caption or title can go without a width");
    size.x = naturalWidth(row, static_cast<int>(size.y), style == "title");
    return size;
}

Canvas withHalo(const Canvas& picture, Color color) {
    // The canvas keeps its size, so the picture shrinks to make room for the glow: 6 pixels on
    // each side when the shorter side is 60. The silhouette's two extents add up to that room.
    const double room = std::clamp(picture.box().least() / 10, 2.0, 8.0);
    Canvas inner(picture.width(), picture.height());
    inner.drawInto(picture, picture.box().inset(room));
    Canvas halo = inner.silhouette(color, room * 0.45, room * 0.55);
    halo.draw(inner);
    return halo;
}

Canvas paintLayer(const Row& row, Point size, int index, int count) {
    Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    const Brush brush{canvas, row, index, count};
    // Scoped, so that a transform set by a style does not reach the steps below.
    canvas.scoped([&] { styleOf(row)(brush); });
    if (brush.state() == State::Disabled) {
        canvas.desaturate();
        canvas.tint(palette::kDark.alpha(0.15));
    }
    // The glow comes after the greying, so a disabled picture keeps a coloured halo.
    if (row.has("glow")) canvas = withHalo(canvas, brush.color(kWhite, "glow"));
    return canvas;
}

void compose(Canvas& picture, const Canvas& layer, const Row& row) {
    Point centre = picture.box().centre();
    if (row.has("at")) {
        const Point at = pairOf(row, row.option("at"), ',');
        // "at" counts upwards from the bottom: 20 in a picture 100 high is y = 80 here.
        centre = {at.x, picture.height() - at.y};
    }
    const Point half = layer.box().centre();
    picture.scoped([&] {
        // The layer's corner is rounded, not its centre, or an odd size would land between pixels.
        // A layer 31 wide centred at 50 starts at round(34.5) = 35. The origin then lies at the
        // layer's centre, so it turns and flips in place.
        cairo_translate(picture.cr(), std::round(centre.x - half.x) + half.x, std::round(centre.y - half.y) + half.y);
        cairo_rotate(picture.cr(), row.number("rotate", 0) * kPi / 180);
        cairo_scale(picture.cr(), row.flag("flip") ? -1 : 1, 1);
        picture.draw(layer, half * -1, row.number("opacity", 1));
    });
}

/// The values of "001..012" or "a,b,c".
std::vector<std::string> rangeValues(const Row& row, const std::string& range) {
    constexpr int kLongestRange = 1000;
    const std::size_t dots = range.find("..");
    if (dots == std::string::npos) return split(range, ',');
    const auto first = static_cast<long>(toNumber(range.substr(0, dots), row.where));
    const auto last = static_cast<long>(toNumber(range.substr(dots + 2), row.where));
    if (last < first || last - first >= kLongestRange) row.fail("the range runs backwards or is too long");
    std::vector<std::string> values;
    // The digits before the dots set the padding: "001..012" gives three digits, while "8..12"
    // gives 8, 9, 10, 11, 12.
    for (long value = first; value <= last; ++value) values.push_back(fmt::format("{:0{}}", value, dots));
    return values;
}

/// Settles the "a|b|c" choices and "{}" marks of a row for one value of its range.
void choose(Row& row, const std::vector<std::string>& values, std::size_t index) {
    const auto settle = [&](std::string& text) {
        const std::vector<std::string> choices = split(text, '|');
        if (choices.size() > 1 && choices.size() != values.size()) {
            row.fail(fmt::format("\"{}\" has {} choices for {} pictures", text, choices.size(), values.size()));
        }
        if (choices.size() > 1) text = choices[index];
        // Ends because a value cannot bring in a new mark: expand cuts the range at its first
        // closing brace.
        for (std::size_t at = 0; (at = text.find("{}")) != std::string::npos;) text.replace(at, 2, values[index]);
    };
    std::ranges::for_each(row.words, settle);
    // A word whose chosen alternative is empty disappears, so an option word can apply to some
    // pictures of a range only.
    std::erase(row.words, "");
    std::ranges::for_each(row.texts, settle);
    for (auto& [key, value] : row.options) settle(value);
}

}  // namespace

// Used for planning sheets, so it measures no words. A caption 40 high without a width counts as
// 240 x 40 = 9,600.
int Picture::area() const {
    const Point size = statedSize(row());
    return static_cast<int>((size.x > 0 ? size.x : 6 * size.y) * size.y);
}

bool Picture::showsScenery() const {
    return std::ranges::any_of(layers,
                               [](const Row& layer) { return sceneryStyles().contains(layer.word(kStyleWord)); });
}

std::string Picture::key() const {
    // Index and count belong in the key, since rows of equal content can paint different
    // characters. A file that a layer names adds its contents, found relative to the manifest's
    // folder, so editing the file changes the key.
    std::string all = fmt::format("{}/{}\n", index, count);
    for (const Row& layer : layers) {
        all += layer.key();
        if (layer.options.contains("file")) {
            const fs::path file = layer.where.file.parent_path() / layer.options.at("file");
            if (!fs::exists(file)) layer.fail("there is no file " + file.string());
            all += readFile(file);
        }
    }
    return all;
}

Canvas Picture::paint() const {
    const Point size = sizeOf(row());
    Canvas picture(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const Row& layer : layers) {
        // The first layer is recognised by its address and has the picture's size; others need the
        // word "full" for that.
        const bool full = &layer == &row() || layer.word(kSizeWord) == "full";
        compose(picture, paintLayer(layer, full ? size : sizeOf(layer), index, count), layer);
        // Has to follow both painting and composing, as these are what read the row's words and
        // options.
        layer.checkAllUsed(kStyleWord + 1);
    }
    return picture;
}

std::vector<Picture> expand(const std::vector<Row>& layers) {
    const Row& row = layers.front();
    const std::string& name = row.word(0);
    const std::size_t open = name.find('{');
    if (open == std::string::npos) return {{layers}};
    const std::size_t close = name.find('}', open);
    if (close == std::string::npos) row.fail("the range does not end");
    const std::vector<std::string> values = rangeValues(row, name.substr(open + 1, close - open - 1));
    std::vector<Picture> pictures;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Each picture gets its own copy of the rows, because choose rewrites them. "coin{01..03}"
        // makes coin01 to coin03 with indices 0 to 2 and a count of 3.
        Picture picture{layers, static_cast<int>(i), static_cast<int>(values.size())};
        picture.layers.front().words.front() = name.substr(0, open) + values[i] + name.substr(close + 1);
        for (Row& layer : picture.layers) choose(layer, values, i);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace sample
