/*
 * Checks the markup parser by the spans it returns, then whole labels in a test window by the
 * colours drawn and the link followed after taps and drags.
 */
#include "engine/text/RichLabel.h"

#include "engine/text/Markup.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using RichLabels = PixelTest;

TEST(Markup, TagsNestAndAnythingElseIsText) {
    const std::pair<const char*, std::vector<TextSpan>> cases[]{
        {"", {}},
        {"a[color=ff0000]b[color=#0000FF]c[/color]d[/color]e", {{"a"}, {"b", kRed}, {"c", kBlue}, {"d", kRed}, {"e"}}},
        {"[link=shop][color=00ff00]go[/link] on", {{"go", kGreen, "shop"}, {" on", kGreen}}},
        {"[News] [/color][color=red][link=][", {{"[News] [/color][color=red][link=]["}}},
    };
    for (const auto& [markup, spans] : cases) EXPECT_EQ(parseMarkup(markup), spans) << markup;
}

TEST_F(RichLabels, ColoursRunAcrossWrappedLines) {
    // Full blocks, about 28 points wide; two to a line.
    RichLabel* label = put(create<RichLabel>("█[color=ff0000]██[/color]█", "Arial", 40, 60));
    // The tint colours the blocks outside the tag. The four run green, red, red, green, so the
    // upper line, at y 55, shows GR and the lower, at y 9, shows RG.
    label->setTint(kGreen);
    EXPECT_EQ(label->size(), Size(60, 92));
    EXPECT_EQ(sketchOfScreen({0, 55, 56, 28}, 28), "GR");
    EXPECT_EQ(sketchOfScreen({0, 9, 56, 28}, 28), "RG");
}

TEST_F(RichLabels, OnlyATapOnALinkFollowsIt) {
    RichLabel* label = put(create<RichLabel>("See the\n[link=shop]new shop[/link] today", "Arial", 20), {100, 100});
    std::string followed;
    // The handler appends, so a link followed twice by one tap would show up as a doubled target.
    label->setLinkHandler([&](const std::string& target) { followed += target; });

    tap({120, 135});
    tap({220, 110});
    // Starts on the link and still must not follow it, because the finger moves.
    drag({110, 110}, {160, 110});
    EXPECT_EQ(followed, "");
    tap({120, 110});
    EXPECT_EQ(followed, "shop");
}

}  // namespace
}  // namespace oblin::test
