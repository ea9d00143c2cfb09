// What the scene graph costs over the least that could draw the same picture.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "base/Chance.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/Figures.h"
#include "support/engine/Driver.h"

namespace oblin::bench {
namespace {

using namespace engine;

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr int kAtlasCells = 8;  // each way
constexpr int kAtlasSide = kAtlasCells * kSide;
constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kFrames = 100;

// Translucent, so that neither side can skip blending.
TexturePtr makeAtlas() {
    Image image(kAtlasSide, kAtlasSide);
    const auto any = [] { return static_cast<std::uint8_t>(Chance::below(256)); };
    for (Color& pixel : image.pixels) pixel = {any(), any(), any(), any()};
    return Texture::fromImage(std::move(image));
}

// The cells repeat after 64 sprites. Sprite 13 has column 13 % 8 = 5 and row 13 / 8 = 1, so its
// cell starts at (160, 32); sprite 64 is back at (0, 0).
Rect cellOf(int sprite) {
    return {sprite % kAtlasCells * kSide, sprite / kAtlasCells % kAtlasCells * kSide, kSide, kSide};
}

// Of its lower-left corner, which keeps the whole sprite on screen.
Vec2 placeOf(int sprite, int frame) {
    // The place depends on nothing but the two arguments, so both sides can work it out separately
    // and still agree. A sprite moves 1 to 3 units across and 1 or 2 up in each frame, and wraps
    // round. Sprite 10 in frame 5 is at (980 % 768, 615 % 448) = (212, 167).
    return {(sprite * 97 + frame * (1 + sprite % 3)) % (kWidth - kSide),
            (sprite * 61 + frame * (1 + sprite % 2)) % (kHeight - kSide)};
}

// The least work that gives the picture: indices and texture coordinates are built once, each
// frame rewrites only the positions, and a single call draws all the sprites. The colours are
// never written and keep the default of Vertex.
class RawLoop {
public:
    explicit RawLoop(TexturePtr atlas) : atlas_(std::move(atlas)), vertices_(kSprites * 4) {
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            // Two triangles share corners 1 and 2, so four vertices do for a sprite. The highest
            // index is 2000 * 4 - 1 = 7999; sixteen bits would suffice for up to 16384 sprites.
            for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<GLushort>(sprite * 4 + corner));
            for (int corner = 0; corner < 4; ++corner) {
                // The corners count y upwards and the atlas counts it downwards, hence the flip:
                // the lower-left corner of sprite 0 takes texel (0, 32), which divided by 256 is
                // (0, 0.125).
                const Vec2 texel = cellOf(sprite).origin() + Vec2{kCorners[corner].x, kSide - kCorners[corner].y};
                vertices_[sprite * 4 + corner].texCoord = texel / kAtlasSide;
            }
        }
    }

    void draw(int frame) {
        Vertex* next = vertices_.data();
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            const Vec2 place = placeOf(sprite, frame);
            for (const Vec2 corner : kCorners) next++->position = place + corner;
        }
        // The viewport, the blend state and the enabled attributes are as the engine's frame left them.
        glClear(GL_COLOR_BUFFER_BIT);
        shader_.use(kWidth, kHeight, 1);
        atlas_->bind();
        // These are addresses in client memory, which GL reads during glDrawElements. With a
        // buffer object bound to GL_ARRAY_BUFFER it would take them for offsets into that buffer.
        glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
        glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texCoord);
        glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].color);
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, indices_.data());
    }

private:
    // Lower left, lower right, upper left, upper right: the index list in the constructor relies
    // on this order.
    static constexpr Vec2 kCorners[]{{0, 0}, {kSide, 0}, {0, kSide}, {kSide, kSide}};

    Shader shader_{"void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }"};
    TexturePtr atlas_;
    std::vector<Vertex> vertices_;
    std::vector<GLushort> indices_;
};

class Sprites : public testing::Test, public test::Driver {
protected:
    Sprites() {
        for (int sprite = 0; sprite < kSprites; ++sprite) {
            sprites_.push_back(show(create<Sprite>(atlas_, cellOf(sprite))));
        }
    }

    void drawNodes(int frame) {
        // A node is placed by its centre, while placeOf gives the lower-left corner.
        const Vec2 toCentre{kSide / 2, kSide / 2};
        for (int sprite = 0; sprite < kSprites; ++sprite)
            sprites_[sprite]->setPosition(placeOf(sprite, frame) + toCentre);
        step();
        Stage::instance().draw();
    }

    // Initialised before the constructor's body runs, which cuts the sprites from it.
    TexturePtr atlas_ = makeAtlas();
    std::vector<Sprite*> sprites_;
};

// GL may return from a call before the drawing is done. glFinish waits for it within the timed
// span, so that one side's painting isn't charged to the other.
double wholeFrame(const std::function<void()>& draw) {
    return milliseconds([&] {
        draw();
        glFinish();
    });
}

TEST_F(Sprites, AgainstRawGl) {
    Renderer& renderer = Renderer::instance();
    RawLoop raw(atlas_);
    // The nodes must draw first, as RawLoop sets up neither the viewport, nor blending, nor the
    // enabled attributes, and uses what this frame leaves.
    drawNodes(0);
    const Image ofNodes = renderer.readPixels();
    raw.draw(0);
    // Every pixel must match, or the ratio below would compare different work; a mismatch ends the
    // test before anything is timed.
    ASSERT_TRUE(renderer.readPixels().pixels == ofNodes.pixels) << "the two sides draw different pictures";

    // In turns, so that whatever else the machine does slows both alike.
    Samples nodeFrames;
    Samples rawFrames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        nodeFrames.add(wholeFrame([&] { drawNodes(frame); }));
        rawFrames.add(wholeFrame([&] { raw.draw(frame); }));
    }
    report("sprites_vs_raw_gl", nodeFrames.median() / rawFrames.median(), 1.10);
    // RawLoop calls glDrawElements itself, past the renderer, so the count is still that of the
    // last frame of nodes.
    report("sprites_draw_calls", renderer.stats().drawCalls, 1);
}

// The software driver's painting dwarfs the engine's share of the figure above; this is that share alone.
using SpritesUnpainted = WithoutRasteriser<Sprites>;
TEST_F(SpritesUnpainted, Submission) {
    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame) frames.add(wholeFrame([&] { drawNodes(frame); }));
    report("sprites_submit_ms", frames.median());
}

}  // namespace
}  // namespace oblin::bench
