// Progress timers, parallax, and the actions that need something drawn.
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/ParallaxNode.h"
#include "engine/draw/ProgressTimer.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using ProgressTimers = PixelTest;
using Parallax = PixelTest;
using DrawActions = PixelTest;

TEST_F(ProgressTimers, ASweepStartsAtTwelveAndTurnsEitherWay) {
    ProgressTimer* timer = put(create<ProgressTimer>(create<Sprite>(textureOf("RG/BW"))));
    struct Case {
        float percentage;
        bool reversed;
        const char* expected;
    };
    // Clockwise from twelve the quarters are G, W, B and R. 70 per cent ends 72 degrees into the
    // third, past the middle of its cell, so B shows; 80 reversed stops 18 degrees into G, short
    // of it. 250 is held to 100.
    for (const auto& [percentage, reversed, expected] :
         {Case{0, false, "../.."}, Case{25, false, ".G/.."}, Case{50, false, ".G/.W"}, Case{70, false, ".G/BW"},
          Case{100, false, "RG/BW"}, Case{25, true, "R./.."}, Case{80, true, "R./BW"}, Case{250, true, "RG/BW"}}) {
        timer->setPercentage(percentage);
        timer->setReversed(reversed);
        EXPECT_EQ(sketchOfScreen({0, 0, 20, 20}), expected) << percentage << (reversed ? " reversed" : "");
    }
}

TEST_F(ProgressTimers, ABarUncoversItsPictureFromTheMidpoint) {
    ProgressTimer* bar = put(create<ProgressTimer>(create<Sprite>(textureOf("RGBW/YYYY")), ProgressTimer::Type::Bar));
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        const char* expected;
    };
    bar->setPercentage(50);
    // The midpoint is where uncovering begins, with y 0 at the bottom. The rate picks the axes
    // that are cut: one with a rate of 0 is shown in full.
    for (const auto& [midpoint, rate, expected] :
         {Case{{0, 0}, {1, 0}, "RG../YY.."}, Case{{1, 0}, {1, 0}, "..BW/..YY"}, Case{{0.5, 0}, {1, 0}, ".GB./.YY."},
          Case{{0, 0}, {0, 1}, "..../YYYY"}, Case{{0, 1}, {1, 1}, "RG../...."}}) {
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate(rate);
        EXPECT_EQ(sketchOfScreen({0, 0, 40, 20}), expected);
    }
}

TEST_F(Parallax, LayersFollowAnAncestorAtTheirRatioAndKeepTheirOwnDisplacement) {
    Node* camera = put(create<Node>());
    const auto hills = create<ColorLayer>(kGreen, Size{10, 10});
    camera->addChild(create<ParallaxNode>())->addLayer(hills, 0, {0.5, 0}, {100, 20});

    camera->setPosition({-40, 30});
    // 100 + 0.5 * -40 = 80 across, while the ratio of 0 cancels the camera's 30 in y.
    EXPECT_EQ(inkOnScreen(), Rect(80, 20, 10, 10));
    // A move made by hand joins the displacement: 107 + 0.5 * -80 = 67.
    hills->setX(hills->x() + 7);
    camera->setPosition({-80, 0});
    EXPECT_EQ(inkOnScreen(), Rect(67, 20, 10, 10));
}

TEST_F(DrawActions, AnAnimationGivesEachFrameItsTimeAndKeepsTheLast) {
    std::vector<FramePtr> pictures;
    for (const char* sketch : {"R", "G", "B"}) pictures.push_back(SpriteFrame::create(textureOf(sketch)));
    Sprite* sprite = put(create<Sprite>());
    const auto play = [&](const ActionPtr& action) {
        sprite->run(action);
        std::string seen;
        for (int frame = 0; frame < 11; ++frame) {
            step();
            seen += sketchOfScreen({0, 0, 10, 10});
        }
        return seen;
    };
    const ActionPtr animation = act::animate(pictures, 0.05f);
    // 0.05 s is three steps of 1/60 s, and the first look comes after a step, so the first picture
    // is seen twice and the next three times.
    EXPECT_EQ(play(animation), "RRGGGBBBBBB");
    EXPECT_EQ(play(animation->reversed()), "BBGGGRRRRRR");
    // Comes last because it does not end and would go on changing the sprite.
    EXPECT_EQ(play(act::forever(animation)), "RRGGGBBBRRR");
}

TEST_F(DrawActions, ProgressGoesOnFromWhereItStandsAndEndsExactly) {
    ProgressTimer* timer = put(create<ProgressTimer>(create<Sprite>(textureOf("R"))));
    // The second action names no start and takes 60 from the timer when its turn comes, so halfway
    // through it stands at 35.
    timer->run(act::sequence({act::progressFromTo(0.5f, 100, 60), act::progressTo(0.5f, 10)}));
    step(15);
    EXPECT_NEAR(timer->percentage(), 80, 0.01);
    step(30);
    EXPECT_NEAR(timer->percentage(), 35, 0.01);
    step(15);
    EXPECT_EQ(timer->percentage(), 10);
}

TEST_F(DrawActions, TileEffectsUncoverALayerAndCanFollowOneAnother) {
    ColorLayer* curtain = put(create<ColorLayer>(kRed, Size{80, 40}));
    const Rect area{{}, curtain->size()};

    curtain->run(act::turnOffTiles(1, 8, 4, 25));
    // One step past the half second, so that rounding cannot decide whether the sixteenth of the
    // 32 tiles has gone.
    step(31);
    const std::string half = sketchOfScreen(area);
    EXPECT_EQ(std::ranges::count(half, 'R'), 16);
    EXPECT_NE(half.find("R.R"), half.npos) << "the order should be random: " << half;
    step(29);
    EXPECT_EQ(inkOnScreen(), Rect());

    // Starts on the layer whose tiles have just been turned off, and must bring all 32 back.
    curtain->run(act::shrinkTiles(1, 8, 4));
    step();
    EXPECT_EQ(std::ranges::count(sketchOfScreen(area), 'R'), 32);
    step(29);
    // Tiles do not go together: at half time the one at the origin is gone from its middle, while
    // the one at the far corner still reaches its edge.
    EXPECT_TRUE(looksLike(pixel({5, 5}), kBlack));
    EXPECT_TRUE(looksLike(pixel({79, 39}), kRed));
    step(30);
    EXPECT_EQ(inkOnScreen(), Rect());
}

}  // namespace
}  // namespace oblin::test
