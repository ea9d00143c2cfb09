/*
 * Lays one bid out as two lines of text over a translucent plate, all of it in init. The role and
 * the kind of purse arrive as numbers and are turned into text keys; a number outside the known
 * ones yields no words instead of a wrong name.
 */
#include "screens/guildwar/FactionFightingAuctionInfo_ListBoxWidget.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kWords = regular(14, kWhite);
constexpr float kMostNameWidth = 110;
constexpr float kLeft = 8;
constexpr Color kSum{253, 255, 191};

std::string_view roleKey(int role) {
    static constexpr std::string_view kRoles[] = {"FACTIONFIGHTING_POSITION_1", "FACTIONFIGHTING_POSITION_2",
                                                  "FACTIONFIGHTING_POSITION_3"};
    return role >= 1 && role <= 3 ? kRoles[role - 1] : std::string_view{};
}

std::string_view kindKey(int kind) {
    return kind == 2 ? "FACTIONFIGHTING_CHIP_TYPE_2" : kind == 1 ? "FACTIONFIGHTING_CHIP_TYPE_1" : "";
}

// Keeps an empty key from reaching text(), so an unknown role or kind simply drops out of the
// line.
std::string textOf(std::string_view key) {
    return key.empty() ? "" : text(key);
}

}  // namespace

bool FactionFightingAuctionInfo_ListBoxWidget::init(const SelfFactionBidMessageInfo& message) {
    message_ = message;
    setSize(kSize);
    setAnchor(kLeftMiddle);
    place(nineSlice("9905012", {kSize.width - 4, kSize.height})).anchor(kLeftBottom).opacity(140);

    // The first line reads on from one label to the next, the bidder's name in green.
    float x = kLeft;
    // The left anchor makes x the label's left edge. Each label is placed at the current x before
    // this moves x on: a first label 40 wide at 8 leaves 48 for the next.
    const auto add = [&](const Placed<engine::Label>& words) {
        words->setAnchor(kLeftMiddle);
        x += words->width();
    };
    const float upper = 29;
    add(place(label(textOf(roleKey(message.role)), kWords), {x, upper}));
    add(place(playerLabel(message.name, kWords.colored(kGreen), kMostNameWidth), {x, upper}));
    add(place(
        label(formatText("%s%d%s", text("FACTIONFIGHTING_SECTION_1"), message.amount, textOf(kindKey(message.kind))),
              kWords),
        {x, upper}));
    place(label(formatText("%s%d%s", text("FACTIONFIGHTING_SECTION_2"), message.accumulated,
                           text("FACTIONFIGHTING_SECTION_3")),
                kWords.colored(kSum)),
          {kLeft, 11})
        .anchor(kLeftMiddle);
    return true;
}

}  // namespace oblin
