/*
 * Turns placed characters into quads grouped by atlas page, rasterised for the pixels they will
 * cover, and keeps them between frames. draw() rebuilds them only when the scale differs from the
 * last one built for; a new source alone does not trigger that here.
 */
#include "engine/text/GlyphMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Renderer.h"
#include "engine/text/GlyphAtlas.h"

namespace oblin::engine {
namespace {

constexpr float kShiftsPerPixel = 3;  // enough for even spacing

int in64ths(float pixels) {
    return static_cast<int>(std::lround(pixels * 64));
}

// An enlarged label gets larger glyphs, in few steps so that a scale animation does not rasterise every frame.
float magnification(const Affine& world) {
    // The lengths of the transformed axes give the scale whatever the rotation; the larger one
    // decides.
    const float scale = std::max(Vec2{world.a, world.b}.length(), Vec2{world.c, world.d}.length());
    return scale <= 1.25f ? 1 : scale <= 2.5f ? 2 : 3;
}

}  // namespace

void GlyphMesh::draw(Renderer& renderer, const Affine& world, const Source& source, Color color,
                     std::optional<BlendFunc> blend) {
    if (const Vec2 scale = renderer.pixelScale() * magnification(world); scale != builtAt_) build(source, scale);
    for (Page& page : pages_) {
        page.material.blend = blend;
        renderer.draw(page.material, page.quads, world, page.coloured ? kWhite.withAlpha(color.a) : color);
    }
}

void GlyphMesh::build(const Source& source, Vec2 scale) {
    builtAt_ = scale;
    pages_.clear();
    GlyphKey key{.bold = source.font.bold,
                 .emWidth = in64ths(source.font.size * scale.x),
                 .emHeight = in64ths(source.font.size * scale.y),
                 .outline = in64ths(source.outline * scale.y)};
    for (const PlacedCharacter& character : source.characters) {
        // Snaps to thirds of a pixel, so a character needs few variants: at scale 1, 10.5 becomes
        // 10.667, a whole pixel of 10 and a shift of 43 64ths. Vertically the pen keeps to whole
        // pixels.
        const float x = std::round(character.pen.x * scale.x * kShiftsPerPixel) / kShiftsPerPixel;
        const Vec2 pen{std::floor(x), std::round(character.pen.y * scale.y)};
        key.code = character.code;
        key.shift = in64ths(x - pen.x);
        const GlyphAtlas::Glyph glyph = GlyphAtlas::instance().glyph(key);

        // Blanks such as spaces have no page and need no quad.
        if (!glyph.page) continue;

        // Coloured glyphs are kept apart even on the same texture, because draw() gives them only
        // the colour's alpha, not its tint.
        auto page = std::ranges::find_if(pages_, [&](const Page& each) {
            return each.material.texture == glyph.page && each.coloured == glyph.coloured;
        });
        if (page == pages_.end())
            page = pages_.insert(page, Page{.material = {.texture = glyph.page}, .coloured = glyph.coloured});
        // Dividing by the scale returns to points, so magnification adds detail without changing
        // the size: at scale 2, 24 pixels cover 12 points.
        const Affine toPoints{.a = 1 / scale.x, .d = 1 / scale.y};
        page->quads.push_back(Quad::of(toPoints.bounds(glyph.place.moved(pen)), glyph.texCoords));
    }
}

}  // namespace oblin::engine
