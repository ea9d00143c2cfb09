/*
 * Writes a donation as one sentence of four coloured labels set end to end, with the donor's name
 * shortened to fit the row.
 */
#include "screens/guild/FactionDonateCell.h"

#include "base/Format.h"
#include "engine/text/Font.h"
#include "screens/guild/GuildRowCell.h"

namespace oblin {

bool FactionDonateCell::init() {
    constexpr float kFirstX = 10;
    constexpr float kMiddleY = 14;
    const engine::Font font = engine::Font::named(kGuildRowStyle.font, kGuildRowStyle.size);
    const std::string& before = text("FACTION_DONATE_SIGN_NAME_PRE");
    const std::string& after = text("FACTION_DONATE_SIGN_NAME_BACK");
    const std::string tail[] = {text("FACTION_DONATE_FOR"), formatText("%d", info().contribution),
                                text("FACTION_DONATE_TREASURE")};
    // The name gets what the fixed words leave: if they measure 200 in all, the room is 409 - 10 -
    // 200 = 199.
    float room = kSize.width - kFirstX - font.measure(before) - font.measure(after);
    for (const std::string& words : tail) room -= font.measure(words);

    const std::string name = formatText("%s%s%s", before, fitToPlace(info().name, kGuildRowStyle, room), after);
    const std::pair<std::string_view, Color> labels[] = {
        {name, kGreen}, {tail[0], kWhite}, {tail[1], kYellow}, {tail[2], kWhite}};
    float x = kFirstX;
    for (const auto& [words, color] : labels) {
        const engine::Label* shown =
            addLabelTTFLeft(words, {x, kMiddleY}, kGuildRowStyle.font, kGuildRowStyle.size, color);
        // The next label starts where this one really ends, which keeps the sentence closed up
        // whatever the name's length.
        x += shown->width();
    }
    return true;
}

}  // namespace oblin
