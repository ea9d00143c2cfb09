/*
 * Turns a member's record into five columns of words, centred at the x values the caller gives,
 * and lays them out in a row 550 wide.
 */
#include "screens/guild/FactionMemberCell.h"

#include "base/Format.h"
#include "model/player/CPersonalInfo.h"

namespace oblin {

std::array<GuildColumn, 5> memberColumns(const FactionMember& member, const std::array<float, 5>& x) {
    return {{{x[0], member.name},
             {x[1], getFactionRoleName(member.role)},
             {x[2], formatText("LV%d", member.level)},
             {x[3], formatText("%d", member.contribution)},
             {x[4], member.lastSeen}}};
}

bool FactionMemberCell::init() {
    addColumns(memberColumns(info(), {41, 141, 235, 340, 454}), 550);
    return true;
}

}  // namespace oblin
