#include "engine/text/Typefaces.h"

#include <ft2build.h>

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

constexpr int kBorder = 1;
constexpr int kEmsPerFakeBoldStroke = 36;

// Blending without regard to gamma thins light strokes on a dark ground; lifting partial coverage makes up for it.
const std::array<std::uint8_t, 256> kInk = [] {
    constexpr double kGamma = 0.85;
    std::array<std::uint8_t, 256> ink{};
    for (std::size_t i = 0; i < ink.size(); ++i) {
        ink[i] = static_cast<std::uint8_t>(std::lround(255 * std::pow(static_cast<double>(i) / 255, kGamma)));
    }
    return ink;
}();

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
            const std::uint8_t ink = kInk[glyph.bitmap.buffer[row * glyph.bitmap.pitch + column]];
            image.at(column + kBorder, row + kBorder) = {ink, ink, ink, ink};
        }
    }
    return {std::move(image), {glyph.left - kBorder, glyph.top - height - kBorder}};
}

}  // namespace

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
    setFiles({});
}

void Typefaces::setFiles(FontFiles files) {
    regular_ = {std::move(files.regular)};
    bold_ = {std::move(files.bold)};
    fallback_ = {std::move(files.fallback)};
}

FT_Face Typefaces::open(Slot& slot) {
    if (!slot.face) {
        FT_Face face = nullptr;
        FT_New_Face(library_.get(), files().resolve(slot.file).c_str(), 0, &face);
        slot.face.emplace(face);
        if (face && !FT_IS_SCALABLE(face)) slot.face->reset();
        if (!*slot.face) reportMissing("font", slot.file);
    }
    return slot.face->get();
}

Typefaces::Found Typefaces::find(char32_t code, bool bold) {
    if (code == U'\t') code = U' ';
    if (code < U' ') return {};
    Slot& first = bold ? bold_ : regular_;
    for (Slot* slot : {&first, &fallback_}) {
        const FT_Face face = open(*slot);
        if (const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0) return {face, index};
    }
    return {open(first), 0};  // the face's sign for an unknown character
}

float Typefaces::advance(char32_t code, bool bold) {
    const auto [face, index] = find(code, bold);
    FT_Fixed units = 0;
    if (!face || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units) != 0) return 0;
    return static_cast<float>(units) / face->units_per_EM;
}

GlyphImage Typefaces::rasterise(const GlyphKey& key) {
    const auto [face, index] = find(key.code, key.bold);
    // Light hinting fits the strokes to pixel rows and leaves the widths as they were measured.
    if (!face || FT_Set_Char_Size(face, key.emWidth, key.emHeight, 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_Outline& shape = face->glyph->outline;
    if (key.bold && !(face->style_flags & FT_STYLE_FLAG_BOLD)) {
        FT_Outline_EmboldenXY(&shape, key.emWidth / kEmsPerFakeBoldStroke, 0);
    }
    FT_Outline_Translate(&shape, key.shift, 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (key.outline > 0) grow(glyph, key.outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    GlyphImage result = rendered ? imageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace oblin::engine
