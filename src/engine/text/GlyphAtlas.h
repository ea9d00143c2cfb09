// The glyphs drawn so far, packed into shared textures so that any number of labels make one draw call.
#pragma once

#include <map>

#include "engine/draw/Texture.h"
#include "engine/text/Typefaces.h"

namespace oblin::engine {

class GlyphAtlas {
public:
    struct Glyph {
        TexturePtr page;  // null for a blank
        Rect place;       // in pixels from the pen
        Rect texCoords;
        bool coloured = false;
    };

    static GlyphAtlas& instance();

    Glyph glyph(const GlyphKey& key);
    // Labels keep the pages they use.
    void purge();
    // How many glyphs have been rasterised in all.
    int rasterisedCount() const { return rasterised_; }

private:
    Glyph pack(const GlyphImage& glyph);

    std::map<GlyphKey, Glyph> glyphs_;
    TexturePtr page_;  // the one being filled, shelf by shelf
    int pageCount_ = 0;
    int column_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
    int rasterised_ = 0;
};

}  // namespace oblin::engine
