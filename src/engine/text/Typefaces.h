// The fonts behind every font name: regular and bold outlines, a fallback for the characters those lack, and colour
// pictures for the emoji that none of them has.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "engine/draw/Image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace oblin::engine {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    std::string bold = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

// One rendering of a character. Lengths are in 64ths of a pixel.
struct GlyphKey {
    char32_t code = 0;
    bool bold = false;
    int emWidth = 0;
    int emHeight = 0;
    int shift = 0;    // to the right of a whole pixel
    int outline = 0;  // how far the shape is grown all round

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
    Image image;            // premultiplied, inside a clear border of one pixel; empty for a blank
    Vec2 corner;            // its bottom left, in pixels from the pen
    bool coloured = false;  // drawn as it is; otherwise it is white, and takes the text's colour
};

class Typefaces {
public:
    static Typefaces& instance();
    Typefaces();

    // For a host whose fonts lie elsewhere; call it before any text is made.
    void setFiles(FontFiles files);

    // As a share of the font size. Control characters, the joiners and selectors of emoji, and all characters when no
    // font opens, have none.
    float advance(char32_t code, bool bold);
    GlyphImage rasterise(const GlyphKey& key);

private:
    struct Close {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };
    struct Slot {
        std::string file;
        std::optional<std::unique_ptr<FT_FaceRec_, Close>> face;  // set once opening was tried
    };
    struct Found {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        bool coloured = false;
    };

    FT_FaceRec_* open(Slot& slot);
    Found find(char32_t code, bool bold);
    GlyphImage rasteriseColoured(const Found& found, const GlyphKey& key);

    std::unique_ptr<FT_LibraryRec_, Close> library_;
    Slot regular_;
    Slot bold_;
    Slot fallback_;
    Slot emoji_;
};

}  // namespace oblin::engine
