/*
 * Converts both ways between letter sketches and pixels: sketches become images, textures and PNG
 * files, and the drawn stage is read back as a sketch or as a bounding box. Image rows count from
 * the top and stage points from the bottom, so whatever reads the screen flips y and converts by
 * the renderer's pixel scale.
 */
#include "support/engine/PixelTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/draw/Renderer.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"

namespace oblin::test {
namespace {

using engine::Image;
using engine::Renderer;

const std::map<char, Color> kLetters{{'R', kRed},   {'G', kGreen},  {'B', kBlue},
                                     {'W', kWhite}, {'Y', kYellow}, {'.', kClear}};

// At scale 2 on a screen 200 pixels high, the point (5, 5) reads column 10 of row 200 - 1 - 10 =
// 189.
Color under(const Image& screen, Vec2 point) {
    const Vec2 scale = Renderer::instance().pixelScale();
    return screen.at(static_cast<int>(point.x * scale.x), screen.height - 1 - static_cast<int>(point.y * scale.y));
}

// Alpha plays no part in the comparison, which is why opaque black on screen reads as the clear
// letter.
char letterOf(Color color) {
    const auto found = std::ranges::find_if(kLetters, [&](auto entry) { return bool(looksLike(color, entry.second)); });
    return found == kLetters.end() ? '?' : found->first;
}

}  // namespace

Image imageOf(std::string_view sketch, int cell) {
    // The first row sets the width. Without a slash, find() gives npos and the whole sketch is one
    // row.
    const auto columns = static_cast<int>(std::min(sketch.find('/'), sketch.size()));
    const auto rows = static_cast<int>(std::ranges::count(sketch, '/')) + 1;
    Image image(columns * cell, rows * cell);
    for (int y = 0; y < image.height; ++y) {
        // A row takes columns + 1 characters with its slash, so all rows must be as long as the
        // first. In "RG/BW" at cell 10, pixel (10, 10) reads index 1 * 3 + 1 = 4, the W. A letter
        // outside the table throws.
        for (int x = 0; x < image.width; ++x) image.at(x, y) = kLetters.at(sketch[y / cell * (columns + 1) + x / cell]);
    }
    return image;
}

engine::TexturePtr textureOf(std::string_view sketch, int cell) {
    return engine::Texture::fromImage(imageOf(sketch, cell));
}

testing::AssertionResult looksLike(Color actual, Color expected, int tolerance) {
    const int difference =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.r, actual.g, actual.b,
                                                      expected.r, expected.g, expected.b);
}

PixelTest::PixelTest() {
    engine::files().setSearchPaths({folder_.path()});
}

PixelTest::~PixelTest() {
    // The stage is shared by the process, so a size the test chose is undone here.
    resizeWindow(engine::Stage::instance().designSize());
}

void PixelTest::resizeWindow(Size pixels) {
    engine::Stage::instance().setFrameSize(pixels);
}

std::string PixelTest::addPicture(std::string_view name, std::string_view sketch) {
    // Writing an empty file first makes the folders and removes a link of that name, so the PNG
    // lands in the test's own folder.
    const std::string path = addFile(name, "");
    EXPECT_TRUE(imageOf(sketch).savePng(path));
    return path;
}

std::string PixelTest::sketchOfScreen(const Rect& area, float cell) {
    const Image screen = look();
    std::string sketch;
    // An area of 20 by 20 at the origin with cell 10 is read at y = 15, then 5, and in each row at
    // x = 5, then 15.
    for (float y = area.top() - cell / 2; y > area.y; y -= cell) {
        if (!sketch.empty()) sketch += '/';
        for (float x = area.x + cell / 2; x < area.right(); x += cell) sketch += letterOf(under(screen, {x, y}));
    }
    return sketch;
}

Rect PixelTest::inkOnScreen() {
    const Image screen = look();
    // The box starts inside out. As right is one past the last inked column, it stays 0 only when
    // nothing was inked.
    int left = screen.width, right = 0, top = screen.height, bottom = 0;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (screen.at(x, y).withAlpha(255) == kBlack) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    const Vec2 scale = Renderer::instance().pixelScale();
    // On a screen 100 pixels high, ink in rows 80 to 89 gives top 80 and bottom 90, so the box
    // starts at y = 10 before scaling.
    return Affine{.a = 1 / scale.x, .d = 1 / scale.y}.bounds(
        {left, screen.height - bottom, right - left, bottom - top});
}

}  // namespace oblin::test
