/*
 * Finds, measures and renders single characters with FreeType. `advance` and `rasterise` both go
 * through `find`, so a character is measured in the same face that draws it. Faces are opened when
 * first needed and then kept. Outlines become white images to be tinted, while emoji are scaled
 * down from stored colour pictures.
 */
#include "engine/text/Typefaces.h"

#include <ft2build.h>

#include <algorithm>
#include <array>
#include <cmath>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/io/Files.h"

namespace oblin::engine {
namespace {

// Image sizes and corners must both allow for this, or the picture shifts against the pen.
constexpr int kBorder = 1;
// An em of 20 pixels is 1280 64ths, which gives 1280 / 36 = 35, about half a pixel.
constexpr int kEmsPerFakeBoldStroke = 36;

// Blending without regard to gamma thins light strokes on a dark ground; lifting partial coverage makes up for it.
const std::array<std::uint8_t, 256> kInk = [] {
    // Below 1, so middle values rise while 0 and 255 stay: 128 becomes 142.
    constexpr double kGamma = 0.85;
    std::array<std::uint8_t, 256> ink{};
    for (std::size_t i = 0; i < ink.size(); ++i) {
        ink[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(static_cast<double>(i) / 255, kGamma)));
    }
    return ink;
}();

// Replaces the glyph with its outer border, a filled shape that covers the letter too. If no
// stroker can be made, the glyph stays as it was.
void grow(FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphImage imageOf(const FT_BitmapGlyphRec& glyph) {
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) return {};
    Image image(width + 2 * kBorder, height + 2 * kBorder);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const std::uint8_t ink = kInk[glyph.bitmap.buffer[row * glyph.bitmap.pitch + column]];
            image.at(column + kBorder, row + kBorder) = {ink, ink, ink, ink};
        }
    }
    // `glyph.top` is the height of the top row above the baseline. With a top of 12 and 15 rows
    // the shape reaches 3 below it, and the border makes the corner -4.
    return {std::move(image), {glyph.left - kBorder, glyph.top - height - kBorder}};
}

// Zero-width characters that only steer how emoji combine; drawn alone they would show the sign for a missing one.
bool isEmojiControl(char32_t code) {
    return code == U'\u200D' || (code >= U'\uFE00' && code <= U'\uFE0F') || code == U'\U000E007F' ||
           (code >= U'\U000E0020' && code <= U'\U000E007E');
}

// The colour pictures come in one large size; each pixel of the small one is the mean of those it covers.
Image shrink(const FT_Bitmap& bitmap, float scale, int width, int height) {
    Image image(width + 2 * kBorder, height + 2 * kBorder);
    const auto rows = static_cast<int>(bitmap.rows);
    const auto columns = static_cast<int>(bitmap.width);
    for (int row = 0; row < height; ++row) {
        const int top = static_cast<int>(static_cast<float>(row) / scale);
        // At a scale of 0.3 row 0 averages source rows 0 to 3 and row 1 averages 3 to 6, so a
        // shared row counts in both. The clamp keeps at least one row and stays inside the bitmap.
        const int bottom = std::clamp(static_cast<int>(std::ceil(static_cast<float>(row + 1) / scale)), top + 1, rows);
        for (int column = 0; column < width; ++column) {
            const int left = static_cast<int>(static_cast<float>(column) / scale);
            const int right =
                std::clamp(static_cast<int>(std::ceil(static_cast<float>(column + 1) / scale)), left + 1, columns);
            std::array<int, 4> sum{};  // blue, green, red, alpha, premultiplied
            for (int y = top; y < bottom; ++y) {
                const std::uint8_t* pixel = bitmap.buffer + y * bitmap.pitch + left * 4;
                for (int x = left; x < right; ++x, pixel += 4) {
                    for (std::size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += pixel[channel];
                }
            }
            const int count = std::max((bottom - top) * (right - left), 1);
            // Averaging premultiplied values keeps clear pixels from darkening or tinting the
            // edges.
            const auto mean = [&](std::size_t channel) { return static_cast<std::uint8_t>(sum[channel] / count); };
            // The source order is blue first and the image's is red first, hence the swapped
            // indices.
            image.at(column + kBorder, row + kBorder) = {mean(2), mean(1), mean(0), mean(3)};
        }
    }
    return image;
}

}  // namespace

// `library_` is declared before the slots, so it is destroyed after them. Faces must be closed
// while their library still exists.
void Typefaces::Close::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}
void Typefaces::Close::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

Typefaces& Typefaces::instance() {
    return *Singleton<Typefaces>::getInstance();
}

Typefaces::Typefaces() {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library) == 0, "FreeType does not start");
    library_.reset(library);
    // Sets the default paths; no font file is opened here.
    setFiles({});
}

void Typefaces::setFiles(FontFiles files) {
    // A new slot closes the face the old one held and counts as untried, so the next use opens the
    // new file.
    regular_ = {std::move(files.regular)};
    bold_ = {std::move(files.bold)};
    fallback_ = {std::move(files.fallback)};
    emoji_ = {std::move(files.emoji)};
}

FT_Face Typefaces::open(Slot& slot) {
    // The optional tells "not tried yet" from "tried and failed", which holds a null face. A
    // missing file is thus looked for and reported once, not for each character.
    if (!slot.face) {
        FT_Face face = nullptr;
        FT_New_Face(library_.get(), files().resolve(slot.file).c_str(), 0, &face);
        slot.face.emplace(face);
        // A face of colour pictures is drawn from its largest size.
        const bool pictures = face && FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
        if (pictures) FT_Select_Size(face, face->num_fixed_sizes - 1);
        // A face with neither outlines nor colour pictures is given up, as `rasterise` has no way
        // to draw from it.
        if (face && !FT_IS_SCALABLE(face) && !pictures) slot.face->reset();
        if (!*slot.face) reportMissing("font", slot.file);
    }
    return slot.face->get();
}

Typefaces::Found Typefaces::find(char32_t code, bool bold) {
    // A tab is measured and drawn as one blank. Other control characters get no face, and so no
    // width and no image.
    if (code == U'\t') code = U' ';
    if (code < U' ' || isEmojiControl(code)) return {};
    Slot& first = bold ? bold_ : regular_;
    for (Slot* slot : {&first, &fallback_, &emoji_}) {
        const FT_Face face = open(*slot);
        // Index 0 is FreeType's answer for a character the face lacks. A character missing from
        // the bold face goes to the fallback, not to the regular one.
        if (const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0) return {face, index, slot == &emoji_};
    }
    return {open(first), 0};  // the face's sign for an unknown character
}

float Typefaces::advance(char32_t code, bool bold) {
    const auto [face, index, coloured] = find(code, bold);
    FT_Fixed units = 0;
    if (coloured) {
        // In 65536ths of a pixel of the one size there is.
        if (FT_Get_Advance(face, index, FT_LOAD_COLOR, &units) != 0 || face->size->metrics.y_ppem == 0) return 0;
        // An advance of 125 pixels in a face of 100 pixels to the em gives 1.25.
        return static_cast<float>(units) / 65536 / face->size->metrics.y_ppem;
    }
    // Unscaled font units do not depend on the size `rasterise` last set on the shared face. An
    // advance of 1024 in an em of 2048 gives 0.5.
    if (!face || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0) return 0;
    return static_cast<float>(units) / face->units_per_EM;
}

GlyphImage Typefaces::rasterise(const GlyphKey& key) {
    const Found found = find(key.code, key.bold);
    if (found.coloured) return rasteriseColoured(found, key);
    // A resolution of 0 means 72 dots to the inch, where a point is a pixel, so the key's 64ths of
    // a pixel can be passed as they are.
    const auto [face, index, coloured] = found;
    // Light hinting fits the strokes to pixel rows and leaves the widths as they were measured.
    if (!face || FT_Set_Char_Size(face, key.emWidth, key.emHeight, 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& shape = face->glyph->outline;
    if (key.bold && !(face->style_flags & FT_STYLE_FLAG_BOLD)) {
        // Thickens sideways only, which leaves the hinted rows alone. The advance does not change
        // with it.
        FT_Outline_EmboldenXY(&shape, key.emWidth / kEmsPerFakeBoldStroke, 0);
    }
    // Moved after hinting and before rendering, so a shift of 32 shows as half a pixel in the
    // coverage.
    FT_Outline_Translate(&shape, key.shift, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    // Works on the copy from `FT_Get_Glyph`, already thickened and shifted, so the rim lines up
    // with its letter.
    if (key.outline > 0) grow(glyph, key.outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // The cast holds only after a successful rendering, which replaced the outline with a bitmap.
    // On failure `glyph` is still the outline, and `FT_Done_Glyph` frees whichever it is.
    GlyphImage result = rendered ? imageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
    FT_Done_Glyph(glyph);
    return result;
}

// A picture has no rim: an outlined text draws its emoji as they are.
GlyphImage Typefaces::rasteriseColoured(const Found& found, const GlyphKey& key) {
    FT_Face face = found.face;
    if (key.outline > 0 || FT_Load_Glyph(face, found.index, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0 ||
        face->size->metrics.y_ppem == 0)
        return {};
    // For an em of 1280, or 20 pixels, and pictures of 100 pixels to the em this is 0.2, and a
    // picture 120 wide becomes 24. `emWidth` and `shift` play no part here.
    const float scale = static_cast<float>(key.emHeight) / 64 / face->size->metrics.y_ppem;
    const int width = std::max(static_cast<int>(std::lround(static_cast<float>(bitmap.width) * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(static_cast<float>(bitmap.rows) * scale)), 1);
    // Rounded to whole pixels. A top of 90 with 110 rows at 0.2 gives 18 - 22 - 1 = -5.
    const Vec2 corner{std::round(static_cast<float>(slot->bitmap_left) * scale) - kBorder,
                      std::round(static_cast<float>(slot->bitmap_top) * scale) - static_cast<float>(height) - kBorder};
    return {shrink(bitmap, scale, width, height), corner, true};
}

}  // namespace oblin::engine
