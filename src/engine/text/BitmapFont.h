// A font whose glyphs are pictures of one texture, read from a ".fnt" file or cut from a character map.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/StringMap.h"
#include "engine/draw/Texture.h"

namespace oblin::engine {

// A grid of equal cells that hold consecutive characters, row by row.
struct CharacterMap {
    std::string textureFile;
    int cellWidth = 0;
    int cellHeight = 0;
    char32_t firstCharacter = 0;

    // From a property list with the keys "textureFilename", "itemWidth", "itemHeight" and "firstChar".
    static std::optional<CharacterMap> load(std::string_view listFile);
};

struct BitmapFont {
    struct Glyph {
        Rect rect;    // from the texture's top left
        Vec2 offset;  // right of the pen and down from the top of the line
        float advance = 0;
    };

    float lineHeight = 0;
    std::string textureFile;
    TexturePtr texture;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;

    // The text form of a ".fnt" file, without loading its texture.
    static std::optional<BitmapFont> parse(std::string_view text);

    // How far the pen moves from `code` to `next`; a character the font lacks takes no room.
    float advance(char32_t code, char32_t next) const;
};

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

// Fonts that cannot be made are reported and give null. Labels keep the fonts they use.
class BitmapFontCache {
public:
    static BitmapFontCache& instance();

    BitmapFontPtr load(std::string_view fntFile);
    BitmapFontPtr load(const CharacterMap& map);
    void purge() { fonts_.clear(); }

private:
    StringMap<BitmapFontPtr> fonts_;
};

inline BitmapFontCache& bitmapFonts() {
    return BitmapFontCache::instance();
}

}  // namespace oblin::engine
