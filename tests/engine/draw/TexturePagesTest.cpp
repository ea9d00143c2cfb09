#include "engine/draw/TexturePages.h"

#include "base/Chance.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using TexturePages = PixelTest;

// Of every colour and alpha, so that blending and filtering have something to round; or of black ink.
Image anyPicture(int width, int height, bool black = false) {
    Image image(width, height);
    const auto any = [&] { return static_cast<std::uint8_t>(black ? 0 : Chance::below(256)); };
    for (Color& pixel : image.pixels) pixel = {any(), any(), any(), static_cast<std::uint8_t>(Chance::below(256))};
    return image;
}

int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            largest = std::max(largest, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
    }
    return largest;
}

std::string alphaPlaneOf(const Image& image) {
    std::string plane;
    for (const Color& pixel : image.pixels) plane += static_cast<char>(pixel.a);
    return plane;
}

TEST_F(TexturePages, APictureInAPageLooksAsOneOfItsOwn) {
    struct Kind {
        const char* name;
        TexturePtr alone;
        TexturePtr shared;
    };
    const Image picture = anyPicture(37, 23);
    const Image shadow = anyPicture(37, 23, /*black=*/true);
    const Kind kinds[] = {
        {"a shadow's", Texture::fromImage(shadow), Texture::sharedOrAlone(shadow, TextureFormat::Rgba8888)},
        {"a dithered shadow's", Texture::fromImage(shadow, TextureFormat::Rgba4444),
         Texture::sharedOrAlone(shadow, TextureFormat::Rgba4444)},
        {"an animation's atlas", std::make_shared<Texture>(picture, TextureFormat::Rgba4444, Texture::Alpha::Straight),
         Texture::fromImageAndAlpha(picture, alphaPlaneOf(picture))},
    };
    struct Way {
        const char* name;
        std::function<void(Sprite&)> set;
        Size window{800, 480};
        int leeway = 0;  // filtering at any distance between texels rounds sixteen-bit texels apart
    };
    const Way ways[] = {
        {"as it is", [](Sprite&) {}},
        {"mirrored", [](Sprite& sprite) { sprite.setFlipX(true); }},
        {"grown and turned",
         [](Sprite& sprite) {
             sprite.setScale(2.5f);
             sprite.setRotation(30);
         },
         {800, 480},
         1},
        {"in a window twice the size", [](Sprite&) {}, {1600, 960}},
        {"faded", [](Sprite& sprite) { sprite.setOpacity(128); }},
        {"tinted",
         [](Sprite& sprite) {
             sprite.setTint({255, 128, 64});
         }},
    };
    put(create<ColorLayer>(Color{30, 90, 200}));
    for (const auto& [kind, alone, shared] : kinds) {
        ASSERT_TRUE(shared->inPage()) << kind;
        ASSERT_FALSE(alone->inPage()) << kind;
        for (const auto& [way, set, window, leeway] : ways) {
            resizeWindow(window);
            const auto seen = [&](const TexturePtr& texture) {
                Sprite* sprite = put(create<Sprite>(texture), {101.5f, 77});
                set(*sprite);
                const Image image = look();
                sprite->removeFromParent();
                return image;
            };
            EXPECT_LE(largestDifference(seen(shared), seen(alone)), leeway) << kind << ", " << way;
        }
    }
}

TEST_F(TexturePages, FiguresThatOverlapShareOneDrawCallInTheirOwnOrder) {
    const TexturePtr shadow = Texture::sharedOrAlone(Image(10, 10, {0, 0, 0, 255}), TextureFormat::Rgba8888);
    const auto body = [](Color color) {
        return Texture::fromImageAndAlpha(Image(10, 10, color), std::string(100, '\xff'));
    };
    const TexturePtr red = body({255, 0, 0, 255});
    const TexturePtr green = body({0, 255, 0, 255});
    put(create<ColorLayer>(Color{0, 0, 255}));
    // Each figure's shadow lies beside the body of the one before it, and a small one on his own.
    for (int figure = 0; figure < 3; ++figure) {
        put(create<Sprite>(shadow), {figure * 20.f, 0});
        put(create<Sprite>(figure % 2 == 0 ? red : green), {figure * 20.f + 10, 0});
        put(create<Sprite>(shadow), {figure * 20.f + 10, 0})->setScale(0.5f);
    }
    EXPECT_EQ(sketchOfScreen({0, 0, 60, 10}, 5), "..RR..GG..RR/...R...G...R");
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 2) << "the background and all the figures";
}

TEST_F(TexturePages, ThePlaceOfAPictureThatWentIsTakenAgain) {
    // Four fill a page; the one that stays keeps it.
    const Image large = anyPicture(1500, 900);
    auto& pages = engine::TexturePages::instance();
    const TexturePtr stays = pages.place(large);
    for (int round = 0; round < 5; ++round) {
        std::vector<TexturePtr> pictures;
        for (int each = 0; each < 3; ++each) pictures.push_back(pages.place(large));
        EXPECT_EQ(pages.pageCount(), 1) << "round " << round;
    }
    EXPECT_FALSE(pages.place(anyPicture(engine::TexturePages::kPageWidth + 1, 8)));
    EXPECT_FALSE(Texture::sharedOrAlone(anyPicture(300, 300, true), TextureFormat::Rgba8888)->inPage()) << "large";
    EXPECT_FALSE(Texture::sharedOrAlone(anyPicture(30, 30), TextureFormat::Rgba8888)->inPage()) << "coloured";
}

// Screens of other pictures come and go: the page that the last of them leave is whole again for the next, of
// whatever sizes, and of the pages that many at once needed only one is kept once they have gone.
TEST_F(TexturePages, PicturesOfOtherSizesTakeThePageThatTheLastOnesLeft) {
    auto& pages = engine::TexturePages::instance();
    const auto placeSix = [&](int width, int height) {
        std::vector<TexturePtr> six;
        for (int each = 0; each < 6; ++each) six.push_back(pages.place(Image(width, height, {9, 9, 9, 255})));
        return six;
    };
    for (int round = 0; round < 5; ++round) {
        // Each six fill a page two rows high, and each a little larger than the last fits none of their places.
        const auto shown = placeSix(1200 + 30 * round, 900 + 20 * round);
        EXPECT_EQ(pages.pageCount(), 1) << "round " << round;
    }
    {
        const auto first = placeSix(1200, 900);
        const auto second = placeSix(1200, 900);
        EXPECT_EQ(pages.pageCount(), 2);
    }
    EXPECT_EQ(pages.pageCount(), 1);
}

}  // namespace
}  // namespace oblin::test
