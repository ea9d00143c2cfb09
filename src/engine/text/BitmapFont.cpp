/*
 * Builds picture fonts from the records of a ".fnt" text or by cutting a texture into equal cells,
 * and shares the finished ones through a cache. Parsing only notes the name of the texture; the
 * cache loads it and then stores the font as const. A failed load leaves its entry null, so the
 * next request tries again.
 */
#include "engine/text/BitmapFont.h"

#include "base/Log.h"
#include "base/Singleton.h"
#include "base/Text.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"

namespace oblin::engine {
namespace {

constexpr int kMaxMapCharacters = 256;

// One line of a ".fnt" file: a kind, then name=value pairs.
struct Record {
    std::string_view line;

    // Compares the whole first word, so a line "chars count=95" is not taken for a "char". A line
    // without a space is its own kind.
    bool is(std::string_view kind) const { return line.substr(0, line.find(' ')) == kind; }
    int number(std::string_view name) const { return toInt(after(name)); }
    char32_t character(std::string_view name) const { return static_cast<char32_t>(number(name)); }

    // Reads up to the closing quote rather than the next space, so a file name may contain spaces.
    std::string_view quoted(std::string_view name) const {
        const std::string_view rest = trimLeft(after(name), "\"");
        return rest.substr(0, rest.find('"'));
    }

    // The space and the "=" make the name match as a whole: "x" does not stop at "xoffset=". The
    // result runs on to the end of the line, past the value, and is empty when the name is absent.
    std::string_view after(std::string_view name) const {
        const std::string label = fmt::format(" {}=", name);
        const std::size_t at = line.find(label);
        return at == line.npos ? std::string_view{} : line.substr(at + label.size());
    }
};

}  // namespace

// Null only when the list itself does not load; the cell sizes are checked later, against the
// texture, by the cache.
std::optional<CharacterMap> CharacterMap::load(std::string_view listFile) {
    const auto loaded = PropertyList::load(listFile);
    if (!loaded) return std::nullopt;
    const PropertyList& list = *loaded;
    return CharacterMap{pathBeside(listFile, list["textureFilename"].text()), list["itemWidth"].asInt(),
                        list["itemHeight"].asInt(), static_cast<char32_t>(list["firstChar"].asInt())};
}

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    for (const std::string& line : splitText(text, "\n")) {
        // The record merely views this line, so whatever outlives the pass has to be copied out,
        // as the texture's name is.
        const Record record{trim(line)};
        if (record.is("common")) {
            font.lineHeight = static_cast<float>(record.number("lineHeight"));
        } else if (record.is("page") && font.textureFile.empty()) {
            font.textureFile = record.quoted("file");
        } else if (record.is("char")) {
            font.glyphs[record.character("id")] = {
                {record.number("x"), record.number("y"), record.number("width"), record.number("height")},
                {record.number("xoffset"), record.number("yoffset")},
                static_cast<float>(record.number("xadvance"))};
        } else if (record.is("kerning")) {
            font.kernings[{record.character("first"), record.character("second")}] =
                static_cast<float>(record.number("amount"));
        }
    }
    // Kernings are optional, but a font needs a line height, a texture name and at least one
    // glyph.
    if (font.lineHeight <= 0 || font.textureFile.empty() || font.glyphs.empty()) return std::nullopt;
    return font;
}

// Kerning adjusts the glyph's own advance for this pair only: 10 with a kerning of -2 gives 8.
float BitmapFont::advance(char32_t code, char32_t next) const {
    const auto glyph = glyphs.find(code);
    if (glyph == glyphs.end()) return 0;
    const auto kerning = kernings.find({code, next});
    return glyph->second.advance + (kerning == kernings.end() ? 0 : kerning->second);
}

BitmapFontCache& BitmapFontCache::instance() {
    return *Singleton<BitmapFontCache>::getInstance();
}

BitmapFontPtr BitmapFontCache::load(std::string_view fntFile) {
    // Keyed by the resolved file, so different names for one file share a font.
    BitmapFontPtr& cached = fonts_[files().resolve(fntFile)];
    if (cached) return cached;
    // An unreadable file becomes an empty text, which fails to parse and is reported like a
    // malformed one.
    auto font = BitmapFont::parse(files().read(fntFile).value_or(""));
    if (!font) {
        reportMissing("bitmap font", fntFile);
        return nullptr;
    }
    font->texture = textures().load(pathBeside(fntFile, font->textureFile));
    if (font->texture) cached = std::make_shared<const BitmapFont>(std::move(*font));
    return cached;
}

BitmapFontPtr BitmapFontCache::load(const CharacterMap& map) {
    const auto& [file, width, height, first] = map;
    // All four values are in the key, because the same texture cut differently is a different
    // font.
    BitmapFontPtr& cached = fonts_[fmt::format("{} {}x{} {}", file, width, height, std::uint32_t{first})];
    if (cached) return cached;
    BitmapFont font{static_cast<float>(height), file, textures().load(file)};
    if (!font.texture) return nullptr;
    // Besides refusing useless cells this guards the divisions below: both sizes are positive, and
    // at least one column and one row fit.
    if (width <= 0 || height <= 0 || width > font.texture->width() || height > font.texture->height()) {
        logError("character map {} has no cells of {} x {}", file, width, height);
        return nullptr;
    }
    const int columns = font.texture->width() / width;
    // A texture of 120 x 40 with cells of 12 x 20 has 10 columns and 20 cells. Cell 13 then lies
    // in column 3 of row 1, at (36, 20), and holds the character 13 after the first.
    const int cells = std::min(columns * (font.texture->height() / height), kMaxMapCharacters);
    for (int cell = 0; cell < cells; ++cell) {
        font.glyphs[first + static_cast<char32_t>(cell)] = {
            {cell % columns * width, cell / columns * height, width, height}, {}, static_cast<float>(width)};
    }
    return cached = std::make_shared<const BitmapFont>(std::move(font));
}

}  // namespace oblin::engine
