// Pictures and sprite sheets from files and from memory, sound and broken.
#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>

#include "base/File.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using Loading = PixelTest;

// Takes keys and values in turn.
std::string dictionary(std::initializer_list<std::string> items) {
    std::string xml;
    // Steps by two, so the list must have an even length. A value that starts with '<' goes in as
    // an element, anything else as a string.
    for (auto item = items.begin(); item != items.end(); item += 2) {
        const bool isElement = item[1].starts_with('<');
        xml += fmt::format("<key>{}</key>{}", item[0], isElement ? item[1] : "<string>" + item[1] + "</string>");
    }
    return "<dict>" + xml + "</dict>";
}

std::string sheetOf(int format, const std::string& frame) {
    const std::string metadata = dictionary({"format", std::to_string(format)});
    return "<plist>" + dictionary({"frames", dictionary({"hero.png", frame}), "metadata", metadata}) + "</plist>";
}

// Rewrites a picture file as a JPEG.
std::string asJpeg(const std::string& path) {
    // The picture is read into memory first, which is what allows writing over the same path.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture{IMG_Load(path.c_str()), SDL_FreeSurface};
    IMG_SaveJPG(picture.get(), path.c_str(), 100);
    return readFile(path).value();
}

const std::string kPlainSheet = sheetOf(1, dictionary({"frame", "{{10,0},{20,10}}"}));

TEST_F(Loading, EverySheetFormatPlacesItsFrameAlike) {
    addPicture("art/sheet.png", "WRG/WBW");
    // The offset moves the frame's centre from (15,10) to (20,5) in a 30 x 20 picture, which puts
    // it at the lower right. The last two are stored on their side, with R above B, and so read
    // "RB". Format 2 gives the upright size, format 3 the stored one with the upright one beside
    // it.
    const std::string formats[]{
        // A negative original size counts by its amount, so -30 places the frame as 30 does
        // elsewhere.
        dictionary({"x", "10", "y", "0", "width", "20", "height", "10", "offsetX", "5", "offsetY", "-5",
                    "originalWidth", "-30", "originalHeight", "20"}),
        dictionary({"frame", "{{10,0},{20,10}}", "offset", "{5,-5}", "sourceSize", "{30,20}"}),
        dictionary({"frame", "{{10, 0}, {20, 10}}", "offset", "{5,-5}", "sourceSize", "{30,20}", "rotated", "<true/>"}),
        dictionary({"textureRect", "{{10,0},{10,20}}", "spriteSize", "{20,10}", "spriteOffset", "{5,-5}",
                    "spriteSourceSize", "{30,20}", "textureRotated", "<true/>"}),
    };
    Sprite* sprite = put(create<Sprite>());
    for (int format = 0; format < 4; ++format) {
        addFile("art/sheet.plist", sheetOf(format, formats[format]));
        ASSERT_TRUE(frames().addSheet("art/sheet.plist"));
        sprite->setFrame(frames().get("hero.png"));
        EXPECT_EQ(sketchOfScreen({0, 0, 30, 20}), format < 2 ? ".../.RG" : ".../.RB") << format;
        // The next round puts other contents under the same names, so this one must be forgotten
        // first.
        frames().removeSheet("art/sheet.plist");
    }
}

TEST_F(Loading, PurgingTheCachesTakesNothingFromLiveSprites) {
    addPicture("sheet.png", "WRG");
    addFile("sheet.plist", kPlainSheet);
    frames().addSheet("sheet.plist");
    put(create<Sprite>(frames().get("hero.png")));

    frames().removeUnused();
    textures().removeUnused();
    EXPECT_TRUE(frames().find("hero.png"));
    EXPECT_EQ(textures().count(), 1u);

    // Unlike removeUnused(), which spares what the sprite uses, this empties the caches. The
    // sprite goes on drawing from its own reference, and the sheet can be added anew.
    frames().purge();
    textures().purge();
    EXPECT_EQ(sketchOfScreen({0, 0, 20, 10}), "RG");
    EXPECT_TRUE(frames().addSheet("sheet.plist") && frames().find("hero.png"));
}

TEST_F(Loading, APackageFromMemoryIsDecodedOnceAndTakesItsAlphaFromThePlane) {
    const std::string colors = asJpeg(addPicture("colors.jpg", "WRG"));
    std::string plane;
    // One byte for each pixel of the 30 x 10 sheet, opaque up to x 20. The frame starts at x 10,
    // so its R shows and its G does not.
    for (int row = 0; row < 10; ++row) plane += std::string(20, '\xFF') + std::string(10, '\0');

    ASSERT_TRUE(frames().addPackage("units/hero", kPlainSheet, colors, plane));
    EXPECT_TRUE(frames().addPackage("units/hero", "", "", ""));
    const Sprite* sprite = put(create<Sprite>(frames().get("hero.png")));
    EXPECT_EQ(sketchOfScreen({0, 0, 20, 10}), "R.");
    EXPECT_EQ(sprite->texture(), textures().find("units/hero.png"));

    EXPECT_FALSE(frames().addPackage("units/short", kPlainSheet, colors, plane.substr(1)));
    EXPECT_FALSE(frames().addPackage("units/noise", kPlainSheet, "noise", plane));
    EXPECT_FALSE(frames().addPackage("units/cut", kPlainSheet.substr(0, 30), colors, plane));
    // A refused package leaves no sheet behind, which matters because a known name is accepted
    // without a look at its data, as above.
    EXPECT_FALSE(frames().hasSheet("units/short"));
}

TEST_F(Loading, TheDefaultFormatHalvesThePicturesLoadedAfterIt) {
    addPicture("a.png", "R.");
    addPicture("b.png", "G.");
    const Sprite* full = put(create<Sprite>("a.png"));
    textures().setDefaultFormat(TextureFormat::Rgba4444);
    const Sprite* half = put(create<Sprite>("b.png"), {20, 0});
    // The format counts when a picture is loaded, so changing it back leaves the second one at two
    // bytes a pixel.
    textures().setDefaultFormat(TextureFormat::Rgba8888);
    EXPECT_EQ(half->texture()->byteCount() * 2, full->texture()->byteCount());
    EXPECT_EQ(sketchOfScreen({0, 0, 40, 10}), "R.G.");
}

TEST_F(Loading, SixteenBitPicturesKeepShadesBetweenTheirLevels) {
    put(create<Sprite>(Texture::fromImage(Image(4, 4, Color{42, 0, 0}), TextureFormat::Rgba4444)));
    // 42 lies about halfway between the levels, so half of a 4 x 4 block takes each: (8 * 34 + 8 *
    // 51) / 16 = 42.5.
    int red = 0;
    for (const float y : {0.5f, 1.5f, 2.5f, 3.5f}) {
        for (const float x : {0.5f, 1.5f, 2.5f, 3.5f}) red += pixel({x, y}).r;
    }
    EXPECT_NEAR(red / 16.0, 42, 2);  // the nearest levels are 34 and 51
}

TEST_F(Loading, BadFilesGiveNullAndAreReported) {
    addFile("cut.png", readFile(addPicture("whole.png", "RG/BW")).value().substr(0, 60));
    addFile("empty.png", "");
    addFile("noise.jpg", "\xFF\xD8\xFF\xE0 not much of a picture");
    for (const char* file : {"absent.png", "cut.png", "empty.png", "noise.jpg"}) {
        log.expect(file);
        EXPECT_FALSE(create<Sprite>(file)) << file;
        EXPECT_FALSE(create<NineSlice>(file)) << file;
    }

    addFile("cut.plist", kPlainSheet.substr(0, 40));
    addFile("bare.plist", kPlainSheet);
    // The text of bare.plist is sound; what is missing is its picture, so the log names bare.png
    // instead.
    for (const char* file : {"absent.plist", "cut.plist", "bare.png"}) log.expect(file);
    for (const char* file : {"absent.plist", "cut.plist", "bare.plist"}) EXPECT_FALSE(frames().addSheet(file)) << file;
}

// Scenes decode pictures of every size, and something small always outlives them. Once a large picture had gone, the
// heap used to keep the next ones on its own top, and every scene left it larger.
TEST(PictureMemory, DecodedPicturesLeaveNoHolesInTheHeap) {
    textures();
    // In glibc, freeing a big mapped block can raise the size from which blocks are mapped, so
    // that later, smaller ones come from the heap. 8 MiB is more than the largest picture below,
    // about 2.2 MiB.
    std::make_unique<char[]>(8 << 20).reset();
    const std::size_t before = mallinfo2().arena;
    std::vector<std::unique_ptr<char[]>> survivors;
    for (std::size_t picture = 0; picture < 20; ++picture) {
        const auto pixels = std::make_unique<char[]>((1 << 20) + picture * (64 << 10));
        // Allocated while the picture is held, so it can sit above it and keep the heap from
        // shrinking when the picture goes. The next picture is 64 KiB bigger and does not fit the
        // gap left by this one.
        survivors.push_back(std::make_unique<char[]>(64));
    }
    EXPECT_LT(mallinfo2().arena - before, std::size_t{1} << 20);
}

}  // namespace
}  // namespace oblin::test
