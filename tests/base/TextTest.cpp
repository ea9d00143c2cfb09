/*
 * Checks the text helpers on which parsing and display rest: splitting, number reading, replacing,
 * UTF-8 cutting and formatting. Most inputs sit on an edge, such as an empty text, an overflowing
 * number or a broken byte sequence. The formatting cases also count log messages, because a text
 * with odd placeholders has to pass quietly while a missing argument has to be reported.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Utf8.h"

namespace oblin::test {
namespace {

using Texts = std::vector<std::string>;

TEST(Text, EachKindOfSplitKeepsItsOwnPieces) {
    const struct {
        // The three results belong to a text that ends in a piece, one that ends in a separator,
        // and an empty one.
        Pieces pieces;
        Texts ofOpenEnd, ofClosedEnd, ofNothing;
    } cases[]{
        {Pieces::KeepEmpty, {"a", "b"}, {"a", "", "b", ""}, {""}},
        {Pieces::DropEmpty, {"a", "b"}, {"a", "b"}, {}},
        {Pieces::DropEmptyLast, {"a", "b"}, {"a", "", "b"}, {}},
        {Pieces::DropLast, {"a"}, {"a", "", "b"}, {}},
    };
    // DropLast discards the last piece even when it has content, so a&&b gives just a;
    // DropEmptyLast discards it only when it is empty.
    for (const auto& c : cases) {
        EXPECT_EQ(splitText("a&&b", "&&", c.pieces), c.ofOpenEnd);
        EXPECT_EQ(splitText("a,,b,", ",", c.pieces), c.ofClosedEnd);
        EXPECT_EQ(splitText("", ",", c.pieces), c.ofNothing);
    }
    EXPECT_EQ(splitText("abc", ""), Texts{"abc"});
}

TEST(Text, NumbersAreReadFromTheStartAndSaturate) {
    // Reading skips leading blanks and stops at the first character that does not fit. Without any
    // digits the result is 0, and too large a number becomes the nearest int limit.
    const std::pair<const char*, int> cases[]{
        {" 12abc", 12},           {"+7", 7}, {"-3.9", -3}, {"x1", 0}, {"", 0}, {"+-1", 0}, {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
    EXPECT_FLOAT_EQ(toFloat("1.25.apk"), 1.25f);
    EXPECT_FLOAT_EQ(toFloat("\t-.5e1,"), -5);
}

TEST(Text, ReplacingNeverRescansWhatItPutIn) {
    // The replacement contains the pattern, so searching it again would never end.
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceFirst("%s_%s", "%s", "%n"), "%n_%s");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(trim(" \r\n"), "");
}

TEST(Utf8, CutsEndOnCharacterBoundaries) {
    const std::string text = "a勇士😀";
    EXPECT_EQ(utf8::count(text), 4u);
    EXPECT_EQ(utf8::width(text), 7u);
    // The widths are 1, 2, 2 and 2: the first two characters take 3, and a third would make 5 of
    // 4. In bytes they take 4, and a third would make 7 of 6.
    EXPECT_EQ(utf8::cutToWidth(text, 4), "a勇");
    EXPECT_EQ(utf8::cutToBytes(text, 6), "a勇");
    EXPECT_EQ(utf8::cutToCount(text, 3), "a勇士");
    EXPECT_EQ(utf8::withoutLast(text), "a勇士");
    std::string again;
    for (const char32_t code : utf8::decode(text + "é")) again += utf8::encode(code);
    EXPECT_EQ(again, text + "é");
}

TEST(Utf8, EachMalformedByteIsOneCharacter) {
    // The inputs are a lone continuation byte, a truncated sequence, an overlong form, an encoded
    // surrogate and a byte that UTF-8 never uses.
    for (const std::string_view bytes : {"\x80", "\xE5\x8B", "\xC0\xAF", "\xED\xA0\x80", "\xFF"})
        EXPECT_EQ(utf8::decode(bytes), std::u32string(bytes.size(), utf8::kReplacement));
}

TEST(Format, FillsFieldsAsPrintfWould) {
    EXPECT_EQ(formatText("%s %02d:%-3d|%.2f%% %x %5s %lld", "Lv", 5, 7, 12.345, 255, "ab", INT64_MAX),
              "Lv 05:7  |12.35% ff    ab 9223372036854775807");
    EXPECT_EQ(formatText("%.1f", 3), "3.0");
}

TEST(Format, AHostileTextIsOnlyText) {
    int missing = 0;
    setLogSink([&](LogLevel level, std::string_view) { missing += level == LogLevel::Missing; });
    // The argument's own type decides how it is written, so a mismatch with the letter does no
    // harm.
    EXPECT_EQ(formatText("%s and %d", 7, "seven"), "7 and seven");
    // To printf, "% d" would be a conversion with a blank flag; here it stays as text, as do %n
    // and %p.
    EXPECT_EQ(formatText("%n%p 20% damage %", 1), "%n%p 20% damage %");
    EXPECT_LE(formatText("%999999999d", 1).size(), 256u);
    EXPECT_EQ(formatText("%s", "%s%d"), "%s%d");
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(formatText("[%s|%s]", "a"), "[a|]");
    EXPECT_EQ(missing, 1);
    setLogSink({});
}

}  // namespace
}  // namespace oblin::test
