/*
 * Gathers pictures as frames, packs them into one texture and writes the property list that tells
 * where each lies. Adding only stores a frame; files packs once and gives the same result to list,
 * so both outputs agree. Frames and places are matched by index, so no frame may be added between
 * pack and list.
 */
#include "core/Sheet.h"

#include <fmt/format.h>

#include <numeric>

namespace sample {
namespace {

constexpr int kLargestTexture = 2048;
/// Each picture's edge is repeated into this margin, so that filtering shows neither a neighbour nor a seam.
constexpr int kMargin = 1;

/// Lays the boxes on shelves of a width, tallest first, and gives the height used.
int shelve(std::vector<Box>& places, int width) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indexes leaves the boxes in the order of the frames. With the tallest first, a later
    // box is never higher than a shelf already open, so only the width needs checking.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return places[i].h; });
    std::vector<Box> shelves;
    double height = 0;
    for (const std::size_t i : order) {
        const Box need = places[i].inset(-kMargin);
        // A height above the largest texture makes pack try the next width.
        if (need.w > width) return kLargestTexture + 1;
        auto shelf = std::ranges::find_if(shelves, [&](const Box& used) { return used.w + need.w <= width; });
        if (shelf == shelves.end()) {
            // A shelf's `w` is the width used so far, not its full length.
            shelf = shelves.insert(shelf, {0, height, 0, need.h});
            height += need.h;
        }
        // Two pictures of 10 x 10 need 12 x 12 each and land at 1,1 and 13,1.
        places[i].x = shelf->w + kMargin;
        places[i].y = shelf->y + kMargin;
        shelf->w += need.w;
    }
    return static_cast<int>(height);
}

}  // namespace

void Sheet::add(std::string name, Canvas picture) {
    // Measured before the picture is moved away.
    const Box whole = picture.box();
    if (trim_) return addCutOut(std::move(name), picture, whole);
    frames_.push_back({std::move(name), std::move(picture), whole, whole});
}

void Sheet::addCutOut(std::string name, const Canvas& stage, const Box& whole) {
    const Box ink = stage.inkBox();
    // One pixel is kept round the ink on each side. Without ink, a corner of 2 x 2 keeps the frame
    // from being empty.
    const Box kept = ink.w > 0 ? ink.inset(-1) : Box{0, 0, 2, 2};
    frames_.push_back({std::move(name), stage.crop(kept), whole, kept});
}

Sheet::Packed Sheet::pack() const {
    std::vector<Box> places;
    for (const Frame& frame : frames_) places.push_back(frame.picture.box());
    int width = 64;
    int height = 0;
    // The width doubles until the height is no greater: one picture of 100 x 100 is too wide for
    // 64, and at 128 it needs a height of 102, so the texture is 128 x 102.
    while ((height = shelve(places, width)) > width) {
        width *= 2;
        if (width > kLargestTexture) throw SourceError(where_, "the pictures do not fit a sheet of 2048 x 2048");
    }
    Canvas texture(width, height);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        cairo_set_source_surface(texture.cr(), frames_[i].picture.surface(), places[i].x, places[i].y);
        // Belongs to the source just set, so it must follow it. The rectangle is larger than the
        // picture by the margin, which the padding fills with edge pixels.
        cairo_pattern_set_extend(cairo_get_source(texture.cr()), CAIRO_EXTEND_PAD);
        cairo_fill(texture.rect(places[i].inset(-kMargin)).cr());
    }
    return {std::move(texture), std::move(places)};
}

std::string Sheet::list(const Packed& packed, const std::string& stem) const {
    const auto& [texture, places] = packed;
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>frames</key>\n<dict>\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        const Box& place = places[i];
        // Doubled braces print as single ones. The offset runs from the whole's centre to the kept
        // part's, with y turned to point up: a kept box of 20 x 20 at 10,10 in a whole of 100 x
        // 100 gives -30,30.
        list += fmt::format(
            "<key>{}.png</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>"
            "<key>offset</key><string>{{{},{}}}</string><key>rotated</key><false/>"
            "<key>sourceSize</key><string>{{{},{}}}</string></dict>\n",
            frame.name, place.x, place.y, place.w, place.h, frame.kept.centre().x - frame.whole.centre().x,
            frame.whole.centre().y - frame.kept.centre().y, frame.whole.w, frame.whole.h);
    }
    // Only the last part of the stem is named, as the two files lie side by side: "50000/13901"
    // gives "13901.png".
    list += fmt::format(
        "</dict>\n<key>metadata</key>\n<dict><key>format</key><integer>2</integer>"
        "<key>size</key><string>{{{},{}}}</string>"
        "<key>textureFileName</key><string>{}.png</string></dict>\n</dict>\n</plist>\n",
        texture.width(), texture.height(), fs::path(stem).filename().string());
    return list;
}

Files Sheet::files(const std::string& stem) const {
    const Packed packed = pack();
    return {{stem + ".plist", list(packed, stem)}, {stem + ".png", packed.texture.png()}};
}

}  // namespace sample
