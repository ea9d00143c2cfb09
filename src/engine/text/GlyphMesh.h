// The quads of some laid-out characters, made when first drawn and again only when the scale on screen changes.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "engine/draw/Material.h"
#include "engine/draw/Quad.h"
#include "engine/text/TextBlock.h"

namespace oblin::engine {

class Renderer;

class GlyphMesh {
public:
    // What is drawn; after it changes, `invalidate` must be called.
    struct Source {
        std::span<const PlacedCharacter> characters;
        Font font;
        float outline = 0;  // points by which each shape is grown
    };

    void invalidate() { builtAt_ = {}; }
    void draw(Renderer& renderer, const Affine& world, const Source& source, Color color,
              std::optional<BlendFunc> blend = {});

private:
    struct Page {
        Material material;
        std::vector<Quad> quads;
        bool coloured = false;  // keeps its own colours, and takes only the text's opacity
    };

    void build(const Source& source, Vec2 scale);

    std::vector<Page> pages_;
    Vec2 builtAt_;  // pixels to a point
};

}  // namespace oblin::engine
