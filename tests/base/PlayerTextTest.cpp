/*
 * Checks how text is made fit for display: control characters are blanked, then a line is cut to a
 * width. The measure is passed in as a function, so no font is needed.
 */
#include <gtest/gtest.h>

#include "base/PlayerText.h"
#include "base/Utf8.h"

namespace oblin::test {
namespace {

// One point for each display unit.
float units(std::string_view text) {
    return static_cast<float>(utf8::width(text));
}

// The first literal is split because the d would otherwise be read as another hex digit of \x7F.
TEST(PlayerText, ControlCharactersBecomeBlanksAndOnlyNoticesKeepTheirBreaks) {
    EXPECT_EQ(withoutControls("a\tb\nc\x7F"
                              "d"),
              "a b c d");
    EXPECT_EQ(withoutControls("a\tb\nc", Lines::Several), "a b\nc");
    EXPECT_EQ(withoutControls("\xC2\x85x"), " x");
    EXPECT_EQ(withoutControls("[b]%s%n[/b]"), "[b]%s%n[/b]");
    EXPECT_EQ(withoutControls("bad\xFF\xC3"), "bad\xFF\xC3");
}

TEST(PlayerText, ALineIsCutAtACharacterBoundaryWithinItsWidth) {
    EXPECT_EQ(oneLine("abcdef", 10, units), "abcdef");
    EXPECT_EQ(oneLine("abcdef", 3, units), "abc");
    // The letters take one unit and the ideographs two, so the second ideograph would make 6 of 5.
    EXPECT_EQ(oneLine("ab\xE4\xB8\x80\xE4\xB8\x80", 5, units), "ab\xE4\xB8\x80");
    EXPECT_EQ(oneLine("ab\xE4\xB8\x80", 3, units), "ab");
    EXPECT_EQ(oneLine("a\nb", 3, units), "a b");
    // A malformed byte measures two units, so two of them fill the 4.
    EXPECT_EQ(oneLine("\xFF\xFF\xFF", 4, units), "\xFF\xFF");
    EXPECT_EQ(oneLine("abc", 0, units), "");
}

}  // namespace
}  // namespace oblin::test
