/*
 * Draws clipped and off-screen content and compares the screen with a sketch, one letter for a 10
 * x 10 cell, the top row first and a dot for black. Floods of colour reach far beyond their clip,
 * so its edges alone decide where they end. The suite names are aliases of one fixture, PixelTest.
 */
#include "engine/draw/Clipping.h"

#include "engine/draw/ColorLayer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/ShapeNode.h"
#include "engine/draw/Sprite.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using Clipping = PixelTest;
using Shapes = PixelTest;
using RenderTextures = PixelTest;

Ref<ShapeNode> rectangle(const Rect& rect, Color color = kWhite) {
    auto shape = create<ShapeNode>();
    shape->addRect(rect, color);
    return shape;
}

Ref<ShapeNode> flood(Color color) {
    return rectangle({-1000, -1000, 3000, 3000}, color);
}

TEST_F(Clipping, ScissorsNestAndHoldAtAnyWindowSize) {
    ScissorNode* outer = put(create<ScissorNode>(Size{30, 20}), {10, 10});
    outer->addChild(flood(kRed));
    ScissorNode* inner = outer->addChild(create<ScissorNode>(Size{40, 40}));
    inner->setPosition({20, 10});
    inner->addChild(flood(kGreen));
    outer->addChild(rectangle({-10, 0, 20, 10}, kBlue));
    // Drawn after the clipped nodes and outside them, it shows that the scissor is lifted again.
    put(rectangle({0, 0, 10, 10}));

    // OpenGL takes scissor boxes in window pixels, so they have to follow each change of scale.
    for (const Size window : {Size{800, 480}, Size{400, 360}, Size{1280, 720}}) {
        resizeWindow(window);
        EXPECT_EQ(sketchOfScreen({0, 0, 50, 40}), "...../.RRG./.BRR./W....") << window.width;
    }
    // Now at x 45 on the screen, the inner box misses the outer one, which ends at 40. An empty
    // intersection must draw nothing.
    inner->setPosition({35, 0});
    EXPECT_EQ(sketchOfScreen({0, 0, 50, 40}), "...../.RRR./.BRR./W....");
}

TEST_F(Clipping, StencilsNestFollowTheirShapeAndLeaveNothingForTheNext) {
    const auto window = rectangle({0, 0, 30, 10});
    StencilNode* outer = put(create<StencilNode>(window));
    outer->addChild(flood(kRed));
    outer->addChild(create<StencilNode>(rectangle({20, 0, 20, 10})))->addChild(flood(kGreen));
    put(create<StencilNode>(rectangle({50, 0, 10, 10})))->addChild(flood(kBlue));

    EXPECT_EQ(sketchOfScreen({0, 0, 70, 10}), "RRG..B.");
    window->setPosition({10, 0});
    EXPECT_EQ(sketchOfScreen({0, 0, 70, 10}), ".RGG.B.");
}

TEST_F(Clipping, APictureMasksByItsAlphaOnlyWithAThreshold) {
    // With a threshold of 1 the alpha is ignored and the picture masks by its whole box.
    for (const auto& [threshold, expected] : {std::pair{0.05f, "G.G."}, std::pair{1.f, "GGG."}}) {
        const auto picture = create<Sprite>(textureOf("R.R"));
        picture->setAnchor({});
        StencilNode* clip = put(create<StencilNode>(picture, threshold));
        clip->addChild(flood(kGreen));
        EXPECT_EQ(sketchOfScreen({0, 0, 40, 10}), expected);
        clip->removeFromParent();
    }
}

TEST_F(Shapes, ATranslucentOutlineIsEvenAtItsCorners) {
    put(create<ShapeNode>())->addPolygon({{{5, 5}, {35, 5}, {35, 25}, {5, 25}}, kClear, 10, kRed.withAlpha(128)});
    // Two sides of the outline meet at the corners; were they blended twice there, red would come
    // to about 192.
    for (const Vec2 point : {Vec2{2, 2}, Vec2{8, 8}, Vec2{20, 5}, Vec2{38, 28}}) {
        EXPECT_TRUE(looksLike(pixel(point), {128, 0, 0})) << point.x;
    }
    EXPECT_TRUE(looksLike(pixel({20, 15}), kBlack));
}

TEST_F(RenderTextures, StampsAddUpUprightAndKeepTheirAlpha) {
    put(create<ColorLayer>(kBlue));
    RenderTexture* canvas = put(create<RenderTexture>(Size{30, 20}));
    const auto stamp = create<Sprite>(textureOf("R./GY"));
    stamp->setAnchor({});
    canvas->paint([&](Renderer& renderer) { stamp->visit(renderer, {}); });
    // The second painting adds to the first, and the rectangle is cut at the canvas edge, x 30.
    canvas->paint([](Renderer& renderer) { renderer.fillRect({20, 0, 50, 10}, {}, kRed.withAlpha(128)); });

    EXPECT_EQ(sketchOfScreen({0, 0, 40, 20}), "RBBB/GY?B");
    // Half red once over blue gives 128 and 127. Applying the alpha again when the canvas is drawn
    // would leave red at 64.
    EXPECT_TRUE(looksLike(pixel({25, 5}), {128, 0, 127}));
}

}  // namespace
}  // namespace oblin::test
