/*
 * Draws sprites, panels and tile layers and compares cells, single pixels or draw calls with what
 * is expected. Textures are made from letter sketches, so a wrong turn, flip or offset shows up as
 * misplaced letters. The screen is sketched before the draw calls are read, because it is the
 * sketch that draws the frame they describe.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using Sprites = PixelTest;
using NineSlices = PixelTest;
using Batching = PixelTest;

TEST_F(Sprites, ARotatedAndTrimmedFrameStandsUprightAndFlipsWithItsMargin) {
    // "RGB/WY." stored a quarter turn clockwise, trimmed from the top left of a 40 x 30 picture.
    const FrameShape shape{.rect = {10, 0, 30, 20}, .rotated = true, .offset = {-5, 5}, .originalSize = {40, 30}};
    // The rectangle gives the upright size. The frame's centre goes from (20,15) to (15,20), so it
    // fills x 0 to 30 and y 10 to 30, leaving a margin on the right and below.
    Sprite* sprite = put(create<Sprite>(SpriteFrame::create(textureOf("BWR/BYG/B.B"), shape)));
    const Rect area{0, 0, 40, 30};

    EXPECT_EQ(sprite->size(), area.size());
    EXPECT_EQ(sketchOfScreen(area), "RGB./WY../....");
    sprite->setFlipX(true);
    EXPECT_EQ(sketchOfScreen(area), ".BGR/..YW/....");
    sprite->setFlipY(true);
    EXPECT_EQ(sketchOfScreen(area), "..../..YW/.BGR");
}

TEST_F(Sprites, APictureOfOddSizeCentredOnAPointStaysSharp) {
    // Half of 3 is 1.5, which would put the corner at 9.5; it has to land on a whole pixel, here
    // 10.
    put(create<Sprite>(textureOf("RGB/WYR/GBW", 1)), {11, 11})->setAnchor({0.5, 0.5});
    EXPECT_EQ(sketchOfScreen({10, 10, 3, 3}, 1), "RGB/WYR/GBW");
}

TEST_F(Sprites, BothKindsOfAlphaBlendAlike) {
    constexpr Color kInk{255, 136, 0, 136};  // exact in four bits
    const std::string plane(9, static_cast<char>(kInk.a));
    struct Case {
        const char* name;
        std::uint8_t opacity;
        Color tint;
        Color expected;
    };
    put(create<ColorLayer>(Color{0, 0, 200}));
    for (const TexturePtr& texture :
         {Texture::fromImage(Image(3, 3, kInk)), Texture::fromImageAndAlpha(Image(3, 3, kInk), plane)}) {
        // An alpha of 136 is 0.533: green comes to 136 * 0.533 = 73 and the blue behind to 200 *
        // 0.467 = 93, for both textures.
        for (const auto& [name, opacity, tint, expected] : {
                 Case{"over", 255, kWhite, {136, 73, 93}},
                 Case{"faded", 128, kWhite, {68, 36, 146}},
                 Case{"tinted", 255, kGreen, {0, 73, 93}},
                 Case{"unseen", 0, kWhite, {0, 0, 200}},
             }) {
            Sprite* sprite = put(create<Sprite>(texture));
            sprite->setOpacity(opacity);
            sprite->setTint(tint);
            EXPECT_TRUE(looksLike(pixel({1.5, 1.5}), expected)) << name << ", " << texture->isPremultiplied();
            sprite->removeFromParent();
        }
    }
}

TEST_F(Sprites, ABlendFunctionOrShaderOfItsOwnAffectsNoOtherSprite) {
    // Static because the sprite is given its address and stays on the screen after this body ends.
    static const Shader kSwap{"void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; }"};
    const TexturePtr red = textureOf("R");
    put(create<ColorLayer>(kGreen));
    put(create<Sprite>(red), {0, 0})->setBlend(kAdditiveBlend);
    put(create<Sprite>(red), {10, 0})->setShader(&kSwap);
    put(create<Sprite>(red), {20, 0});
    EXPECT_EQ(sketchOfScreen({0, 0, 40, 10}), "YBRG");
}

TEST_F(Sprites, SixteenBitRowsOfOddWidthAreNotSheared) {
    const std::string plane{"\xFF\xFF\x00\xFF\xFF\xFF\x00\xFF\xFF", 9};
    // Rows of three two-byte pixels take 6 bytes, while OpenGL expects rows padded to a multiple
    // of 4 unless told otherwise.
    put(create<Sprite>(Texture::fromImageAndAlpha(imageOf("RGB/WYR/GBW", 1), plane)));
    EXPECT_EQ(sketchOfScreen({0, 0, 3, 3}, 1), "RG./WYR/.BW");
}

TEST_F(Sprites, APictureMayOverflowItsSize) {
    const FrameShape shape{.rect = {0, 0, 30, 10}, .offset = {10, 0}, .originalSize = {10, 10}};
    Sprite* sprite = put(create<Sprite>(SpriteFrame::create(textureOf("RGB"), shape)), {20, 0});
    // The picture's centre is 5 + 10 = 15 from the sprite's left edge, so it spans x 20 to 50.
    // Flipped, the offset is -10 and it spans 0 to 30.
    EXPECT_EQ(sketchOfScreen({0, 0, 50, 10}), "..RGB");
    sprite->setFlipX(true);
    EXPECT_EQ(sketchOfScreen({0, 0, 50, 10}), "BGR..");
}

TEST_F(Sprites, AnAtlasKeepsTheTopFourBitsOfEachChannel) {
    put(create<Sprite>(Texture::fromImageAndAlpha(Image(2, 1, Color{255, 128, 16}), "\xff\xff")));
    // 128 is 0x80, kept as 8 and widened to 0x88. Both pixels must agree, so nothing is dithered
    // here.
    for (const float x : {0.5f, 1.5f}) EXPECT_TRUE(looksLike(pixel({x, 0.5}), {0xff, 0x88, 0x11}));
}

TEST_F(NineSlices, CornersKeepTheirSizeUntilTheyMustShrink) {
    NineSlice* panel = put(create<NineSlice>(SpriteFrame::create(textureOf("RGB/GWG/YGR", 2)), Size{8, 7}));
    EXPECT_EQ(sketchOfScreen({0, 0, 9, 7}, 1), "RRGGGGBB./RRGGGGBB./GGWWWWGG./GGWWWWGG./GGWWWWGG./YYGGGGRR./YYGGGGRR.");
    // Two corners of 2 do not fit a height of 2, so each gets half and the middle goes.
    panel->setSize({8, 2});
    EXPECT_EQ(sketchOfScreen({0, 0, 8, 3}, 1), "......../RRGGGGBB/YYGGGGRR");
}

TEST_F(NineSlices, TheMiddleIsMeasuredFromTheTopLeftAlsoInARotatedFrame) {
    // Upright it is "RGBB/WYWW/RGBB/RGBB".
    const FramePtr frame = SpriteFrame::create(textureOf("RRWR/GGYG/BBWB/BBWB"), {.rotated = true});
    // Counted from the top left, the middle is the Y cell, with borders of 10 at the left and top
    // and 20 at the right and bottom. A size of 60 x 50 stretches it to 30 x 20.
    put(create<NineSlice>(frame, Size{60, 50}, Rect{10, 10, 10, 10}));
    EXPECT_EQ(sketchOfScreen({0, 0, 60, 50}), "RGGGBB/WYYYWW/WYYYWW/RGGGBB/RGGGBB");
}

TEST_F(Batching, SpritesShareDrawCallsOnlyWhereTheOrderCannotShow) {
    const TexturePtr red = textureOf("RR");
    const TexturePtr green = textureOf("G");
    for (int figure = 0; figure < 3; ++figure) {
        put(create<Sprite>(red), {figure * 20, 0});
        put(create<Sprite>(green), {figure * 20, 0});
    }
    // Lies wholly off the screen and must cost no draw call.
    put(create<Sprite>(textureOf("B")), {-50, 0});
    EXPECT_EQ(sketchOfScreen({0, 0, 60, 10}), "GRGRGR");
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 2);

    // The reds so far overlapped no earlier green and could share one call. This one covers the
    // second figure's green, so it needs a call of its own.
    put(create<Sprite>(red), {20, 0});
    EXPECT_EQ(sketchOfScreen({0, 0, 60, 10}), "GRRRGR");
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 3);
}

TEST_F(Batching, MoreQuadsThanSixteenBitsCanIndexAreAllDrawn) {
    // 20000 quads have 80000 corners, beyond the 65536 that sixteen bits can number, and only the
    // last tile reaches the second cell.
    std::vector<Quad> tiles(20000, Quad::of({0, 0, 1, 1}));
    tiles.back() = Quad::of({10, 0, 10, 10});
    put(create<ColorLayer>(kRed))->setTiles(tiles);
    EXPECT_EQ(sketchOfScreen({0, 0, 20, 10}), ".R");
}

}  // namespace
}  // namespace oblin::test
