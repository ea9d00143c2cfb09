/*
 * Looks a glyph up by its key and, when it is new, rasterises it and packs it into the current
 * page. Pages fill from left to right in shelves, each as tall as its tallest glyph. When a page
 * beyond the last allowed one is needed, all entries are forgotten and packing starts on a new
 * page.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "base/Singleton.h"

namespace oblin::engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 4;  // then the atlas starts afresh, so an evening of chat cannot grow it without end

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    return *Singleton<GlyphAtlas>::getInstance();
}

GlyphAtlas::Glyph GlyphAtlas::glyph(const GlyphKey& key) {
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    ++rasterised_;
    // Packed before the map is touched, since pack() may purge it and would leave a reference into
    // it dangling.
    Glyph packed = pack(Typefaces::instance().rasterise(key));
    return glyphs_[key] = std::move(packed);
}

void GlyphAtlas::purge() {
    glyphs_.clear();
    page_.reset();
    pageCount_ = 0;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const GlyphImage& glyph) {
    const Image& image = glyph.image;
    // The empty result is stored too, so a blank is not rasterised again.
    if (image.pixels.empty() || std::max(image.width, image.height) > kPageSize) return {};
    if (column_ + image.width > kPageSize) {
        column_ = 0;
        shelfTop_ = shelfBottom_;
    }
    if (!page_ || shelfTop_ + image.height > kPageSize) {
        if (pageCount_ == kMaxPages) purge();
        page_ = Texture::blank(kPageSize, kPageSize);
        ++pageCount_;
        column_ = shelfTop_ = shelfBottom_ = 0;
    }
    page_->write(column_, shelfTop_, image);

    constexpr float kTexel = 1.f / kPageSize;
    const Size size{image.width, image.height};
    const Vec2 bottomLeft{column_, shelfTop_ + image.height};
    column_ += image.width;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + image.height);
    // The texture rectangle starts at the image's bottom and has a negative height, because its
    // rows run downwards: a 10 x 20 image at (30, 0) starts at (30, 20) and spans (10, -20), over
    // 1024.
    return {
        page_, {glyph.corner, size}, {bottomLeft * kTexel, Size{size.width, -size.height} * kTexel}, glyph.coloured};
}

}  // namespace oblin::engine
