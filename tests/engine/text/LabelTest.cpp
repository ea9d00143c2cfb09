/*
 * Checks line breaking, labels drawn from font files and labels drawn from bitmap fonts. Line
 * breaking is tested on plain character widths, without drawing. The other tests put a label on
 * the screen and examine the pixels, mostly through the rectangle that the ink covers or a sketch
 * with one letter for each cell. Label sizes are asked for before drawing too, since layout must
 * not depend on a frame.
 */
#include "engine/text/Label.h"

#include "base/Utf8.h"
#include "engine/draw/Renderer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/GlyphAtlas.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using Labels = PixelTest;
using BitmapLabels = PixelTest;

TEST(LineBreaking, BreaksBetweenWordsAndIdeographsAndInsideWhatIsTooLong) {
    // Brackets enclose each expected line. Spaces at a soft break vanish, but a space after a line
    // feed stays, and a final line feed opens an empty line. A full stop may not begin a line, so
    // the ideograph before it moves down too; an opening bracket may not end one.
    const std::pair<std::string, std::string> cases[]{
        {"", ""},
        {"ab cd ef", "[ab cd][ef]"},
        {"ab   cdef", "[ab][cdef]"},
        {"abcdefghijkl", "[abcde][fghij][kl]"},
        {"a\n\n b\n", "[a][][ b][]"},
        {"一二三四五六", "[一二三四五][六]"},
        {"一二三四五。六", "[一二三四][五。六]"},
        {"一二三四（五）", "[一二三四][（五）]"},
    };
    for (const auto& [text, expected] : cases) {
        const std::u32string codes = utf8::decode(text);
        std::string lines;
        // Every character is one wide and a line holds five, so the widths can be counted off the
        // text.
        for (const TextLine& line : breakLines(codes, std::vector(codes.size(), 1.f), 5)) {
            lines += '[';
            for (std::size_t i = line.begin; i < line.end; ++i) lines += utf8::encode(codes[i]);
            lines += ']';
        }
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(Labels, TheSizeIsKnownAtOnceAndHoldsTheInk) {
    Label* label = put(create<Label>("Hello", "Arial", 20), {100, 100});
    EXPECT_EQ(label->size(), Size(46, 23));
    EXPECT_GT(create<Label>("Hello", "Arial Rounded MT Bold", 20)->width(), label->width());

    for (const char* text : {"Hello", "Two\nlong lines", "勇者之路", "bad \xFF\xC3"}) {
        label->setText(text);
        const Rect ink = inkOnScreen();
        // Intersecting with the label's box leaves the ink as it was only if none of it lies
        // outside. The bytes that are not valid UTF-8 must obey this as well.
        EXPECT_EQ(ink.intersection(label->worldBox()), ink) << text;
        EXPECT_GT(ink.width, label->width() - 6) << text;
    }
    label->setText("勇者");
    // Two ideographs, each as wide as the font size of 20.
    EXPECT_EQ(label->width(), 40);
    label->setText("");
    EXPECT_EQ(inkOnScreen(), Rect());
}

TEST_F(Labels, ABoxAlignsWrapsAndCuts) {
    Label* label = put(create<Label>("H", "Arial", 20, Size{100, 100}));
    // The expected centre of the ink in a box of 100 by 100. Y grows upwards, so the top is at 89
    // and the bottom at 12.
    const std::tuple<HAlign, VAlign, Vec2> cases[]{{HAlign::Left, VAlign::Top, {7, 89}},
                                                   {HAlign::Center, VAlign::Center, {50, 50}},
                                                   {HAlign::Right, VAlign::Bottom, {93, 12}}};
    for (const auto& [horizontal, vertical, middle] : cases) {
        label->setAlignment(horizontal);
        label->setAlignment(vertical);
        EXPECT_LT(distance(inkOnScreen().center(), middle), 2) << middle.x;
    }

    label->setPosition({100, 200});
    label->setText(std::string(60, 'H'));
    // Lines are 23 high, so four take 92 of the box's 100 and a fifth would not fit; the rest is
    // cut.
    EXPECT_EQ(label->block().lineCount, 4);
    EXPECT_EQ(inkOnScreen().intersection(label->worldBox()), inkOnScreen());
    // A height of zero leaves the box open downwards: all ten lines count, and 10 * 23 gives 230.
    label->setBox({100, 0});
    EXPECT_EQ(label->size(), Size(100, 230));
}

TEST_F(Labels, TintAndOutlineHaveTheirOwnColours) {
    Label* label = put(create<Label>("I", "Arial Bold", 80), {100, 100});
    label->setTint(kYellow);
    // Measured before the outline is added, because the outline widens the ink. Two units left of
    // this edge then lies within the outline's four.
    const Rect bare = inkOnScreen();
    label->setOutline(kBlue, 4);
    EXPECT_TRUE(looksLike(pixel(bare.center()), kYellow));
    EXPECT_TRUE(looksLike(pixel({bare.x - 2, bare.center().y}), kBlue));
}

TEST_F(Labels, ALargerWindowGetsFinerGlyphsNotBlurredOnes) {
    put(create<Label>("I", "Arial Bold", 40), {100, 100});
    const Rect small = inkOnScreen();
    resizeWindow({1600, 960});
    const Rect large = inkOnScreen();
    EXPECT_LT(distance(large.center(), small.center()), 1);
    // A strip 20 wide in cells of 0.5 gives 40 letters. At most two may be '?', one for each edge
    // of the stem, where a small glyph stretched to the larger window would blur more of them.
    const std::string across = sketchOfScreen({95, large.center().y, 20, 0.5}, 0.5);
    EXPECT_LE(std::ranges::count(across, '?'), 2) << across;
    EXPECT_GE(std::ranges::count(across, 'W'), 9) << across;
}

TEST_F(Labels, OnlyWhatIsDrawnIsRasterisedAndAllLabelsShareADrawCall) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const int before = atlas.rasterisedCount();
    // Of all these texts only 'a', 'b' and the bold 'c' reach the screen: this one is replaced
    // before a frame is drawn, and the next lies outside the window.
    Label* label = put(create<Label>("never drawn", "Arial", 20));
    put(create<Label>("off screen", "Arial", 20), {2000, 0});
    put(create<Label>("c", "Arial Bold", 30), {0, 100});
    label->setText("ab");
    const Rect ink = inkOnScreen();
    EXPECT_EQ(Renderer::instance().stats().drawCalls, 1);

    // After the atlas is emptied, the same text must give the same ink again, whatever its tint.
    atlas.purge();
    label->setText("ab");
    label->setTint(kRed);
    EXPECT_EQ(inkOnScreen(), ink);
    EXPECT_EQ(atlas.rasterisedCount() - before, 3);
}

TEST_F(BitmapLabels, GlyphsFollowTheirOffsetsAndKerning) {
    addPicture("fonts/digits.png", "RG/RB");
    addFile("fonts/digits.fnt",
            "common lineHeight=20 base=20\r\n"
            "page id=0 file=\"digits.png\"\r\n"
            "char id=49 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=20\r\n"
            "char id=50 x=10 y=0 width=10 height=10 xoffset=0 yoffset=10 xadvance=10\r\n"
            "kerning first=49 second=50 amount=-10\r\n");
    BitmapLabel* label = put(create<BitmapLabel>("11x2", "fonts/digits.fnt"));
    // The font has no 'x', so it is left out and takes no room. It still parts 1 from 2, so no
    // kerning applies and the 2 stands at 40.
    EXPECT_EQ(sketchOfScreen({0, 0, 50, 20}), "R.R../R.R.G");
    label->setText("12\n2");
    EXPECT_EQ(label->size(), Size(20, 40));
    EXPECT_EQ(sketchOfScreen({0, 0, 20, 40}), "R./RG/../G.");
}

TEST_F(BitmapLabels, ACharacterMapIsReadRowByRow) {
    addPicture("map.png", "RG/BW");
    put(create<CharMapLabel>("39021", CharacterMap{"map.png", 10, 10, U'0'}));
    // Cells count from '0' along the rows: R, G, B, W. The 9 lies beyond the map and takes no
    // room, so "39021" shows as 3, 0, 2, 1.
    EXPECT_EQ(sketchOfScreen({0, 0, 50, 10}), "WRBG.");
    EXPECT_FALSE(create<CharMapLabel>("1", CharacterMap{"map.png", 0, 10, U'0'}));
}

TEST_F(BitmapLabels, BadFontsGiveNull) {
    addFile("noise.fnt", "char id=\ncommon\n\xFF");
    addFile("bare.fnt", "common lineHeight=9\npage file=\"gone.png\"\nchar id=49");
    // For bare.fnt it is the absent picture that gets reported, not the font file.
    for (const char* file : {"absent.fnt", "noise.fnt", "gone.png"}) log.expect(file);
    for (const char* file : {"absent.fnt", "noise.fnt", "bare.fnt"}) EXPECT_FALSE(create<BitmapLabel>("1", file));
}

// What a player types shows as typed, in whatever colour the label has.
TEST_F(Labels, EmojiAreDrawnInTheirOwnColoursAndTheirJoinersAreInvisible) {
    Label* label = put(create<Label>("\U0001F600", "Arial", 40), {100, 100});
    EXPECT_GT(label->width(), 40);
    EXPECT_LT(label->width(), 60);
    const Rect ink = inkOnScreen();
    EXPECT_GT(ink.width, 30);
    EXPECT_GT(ink.height, 30);
    const auto yellowAtTheMiddle = [&] {
        const Color middle = pixel(ink.center());
        return middle.r > 200 && middle.g > 150 && middle.b < 100;
    };
    EXPECT_TRUE(yellowAtTheMiddle());
    label->setTint({40, 90, 255});
    EXPECT_TRUE(yellowAtTheMiddle()) << "not tinted";

    const auto widthOf = [](const char* text) { return create<Label>(text, "Arial", 40)->width(); };
    const float heart = widthOf("\u2764");
    // A variation selector or a joiner after the heart must add no width.
    for (const char* joined : {"\u2764\uFE0F", "\u2764\u200D"}) EXPECT_EQ(widthOf(joined), heart);
    label->setText("A\U0001F600");
    EXPECT_GT(label->width(), widthOf("A") + 40) << "in a line of letters too";
    // Nothing is compared for this one; it puts letters, emoji, a skin tone and an outline
    // together for the screenshot.
    Label* plate =
        put(create<Label>("Lv.3 Ann\U0001F409\u2764\uFE0F\U0001F44D\U0001F3FD", "Arial-BoldMT", 17), {10, 20});
    plate->setOutline(kBlack, 1);
    screenshot("label-emoji");
}

TEST_F(Labels, AFontFileThatIsNoFontIsReportedAndDrawsNothing) {
    addFile("noise.ttf", "noise");
    log.expect("noise.ttf");
    Typefaces::instance().setFiles({"noise.ttf", "noise.ttf", "noise.ttf", "noise.ttf"});
    put(create<Label>("text", "Arial", 20));
    EXPECT_EQ(inkOnScreen(), Rect());
    // The typefaces are a shared instance, so the noise file would otherwise stay set for tests
    // that run later in the same process.
    Typefaces::instance().setFiles({});
}

}  // namespace
}  // namespace oblin::test
