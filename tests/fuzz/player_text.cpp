// What other players type (names, chat lines, mail, guild names and notices) on its way to a label: the character
// readers, the one-line and several-line forms, the cut to a place's width in a real font, the texts of the text
// table that take it as an argument, and the rules that read a typed guild name or amount. The input is the typed
// text; its first byte picks the width of the place.
#include "base/Format.h"
#include "base/PlayerText.h"
#include "base/Utf8.h"
#include "engine/text/Label.h"
#include "fuzz/Harness.h"
#include "model/guild/FactionRules.h"
#include "model/guildwar/WarRules.h"
#include "ui/layout/Labels.h"

namespace oblin::fuzz {
namespace {

bool startsAtBoundary(std::string_view whole, std::string_view start) {
    return start.size() == whole.size() || utf8::cutToBytes(whole, start.size()).size() == start.size();
}

bool hasControls(std::string_view text, Lines lines) {
    return withoutControls(text, lines) != text;
}

void readCharacters(std::string_view typed) {
    std::size_t bytes = 0;
    for (const std::string_view character : utf8::characters(typed)) {
        expect(!character.empty() && utf8::first(character).bytes == character.size(), "a character is read apart");
        bytes += character.size();
    }
    expect(bytes == typed.size(), "the characters do not make up the text");
    expect(utf8::decode(typed).size() == utf8::count(typed), "a text decodes to another count of characters");
    const std::size_t limit = typed.empty() ? 0 : static_cast<unsigned char>(typed.front());
    for (const std::string_view cut :
         {utf8::cutToCount(typed, limit), utf8::cutToWidth(typed, limit), utf8::cutToBytes(typed, limit)}) {
        expect(typed.starts_with(cut) && startsAtBoundary(typed, cut), "a cut splits a character");
    }
    expect(utf8::width(utf8::cutToWidth(typed, limit)) <= limit, "a cut to a width is wider");
}

void makeFit(std::string_view typed) {
    for (const Lines lines : {Lines::One, Lines::Several}) {
        const std::string shown = withoutControls(typed, lines);
        expect(utf8::count(shown) == utf8::count(typed), "a blank stands for more or less than one character");
        expect(!hasControls(shown, lines), "a control character is left in");
    }
    const float width = typed.empty() ? 0 : static_cast<float>(static_cast<unsigned char>(typed.front()));
    const auto units = [](std::string_view words) { return static_cast<float>(utf8::width(words)); };
    const std::string line = oneLine(typed, width, units);
    expect(units(line) <= width || line.empty(), "a line is wider than its place");
    expect(withoutControls(typed).starts_with(line), "a line is not the start of what was typed");

    const TextStyle style = regular(16);
    const std::string placed = fitToPlace(typed, style, width);
    expect(engine::Font::named(style.font, style.size).measure(placed) <= width || placed.empty(),
           "a name is wider than its place");
    const auto label = playerLabel(typed, style, width);
    setFittedPlayerText(*label, typed, style, {width, 2 * width});
    expect(label->width() * label->scaleX() <= width + 1 || label->shownText().empty(), "a text spills out");
}

void useAsArgument(std::string_view typed) {
    const std::string joined = formatText("%s *%d", typed, 3);
    expect(joined == std::string(typed) + " *3", "a typed text is read as a pattern");
    formatText(" %s %s %s", typed, typed, typed);
}

void readRules(std::string_view typed) {
    searchNameRefusal(typed);
    foundingNameRefusal(typed);
    planCoinDonation(typed, 1'000'000, 10);
    planYuanbaoDonation(typed, 1'000, 10);
    bidAmount(typed);
}

}  // namespace

void setUp() {
    usePack();
    useWindow();
}

void run(std::string_view input) {
    readCharacters(input);
    makeFit(input);
    useAsArgument(input);
    readRules(input);
    endFrame();
}

}  // namespace oblin::fuzz
