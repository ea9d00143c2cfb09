/*
 * Fills a member's row from the values given at creation; the online state and the put-out button
 * are settled then. Whether the button appears is decided by mayPutOut from the shared countdown
 * flag and the two ranks, and the flag is read once more at the press.
 */
#include "screens/guildwar/FactionFightingMembersManager_ListBoxWidget.h"

#include "base/Format.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/WarRules.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kOffline{166, 166, 166};
constexpr float kNameX = 55;
constexpr float kNameWidth = 92;
constexpr float kLevelX = 135;
constexpr float kStateX = 193;
constexpr float kPutOutX = 257;

struct StateLook {
    std::string_view key;
    Color color;
};
/// By the member's online state; nothing for any other.
constexpr StateLook kStates[] = {{"FACTIONFIGHTING_STATE_NOT_ONLINE", kOffline},
                                 {"FACTIONFIGHTING_STATE_ONLINE", kGreen}};

void askToPutOut(int member) {
    // The countdown may have begun since the row was made.
    if (CurFacFightingInfo::getInstance()->collisionCountdownStarted) return;
    network().postFacFtingKickOutMember(member);
}

}  // namespace

bool FactionFightingMembersManager_ListBoxWidget::init(Size size, const FacFigMemInfo& member, FactionRole viewerRole,
                                                       bool firstRow) {
    // A line over the first row, and under each of the others.
    if (!TeamRow::init(size, firstRow, !firstRow)) return false;
    member_ = member;
    setId(member.id);
    const float middle = size.height / 2;
    place(playerLabel(member.name, rounded(17), kNameWidth), {kNameX, middle});
    addLabel(formatText("%d", member.level), kLevelX);
    // The state is used as an index into kStates, so it is checked at both ends: 0 reads as
    // offline, 1 as online, and -1 or 2 leaves the cell empty.
    if (member.online >= 0 && member.online < std::ssize(kStates)) {
        const StateLook& state = kStates[member.online];
        addLabel(text(state.key), kStateX, {0.5f, 0.5f}, -1, state.color);
    }
    const bool started = CurFacFightingInfo::getInstance()->collisionCountdownStarted;
    if (mayPutOut(started, viewerRole, member.role)) {
        // The button outlives this call while the member reference need not, so the callback holds
        // a copy of the id.
        const int id = member.id;
        addButton(
            {"9905002", "9905003"}, "9805224", {kPutOutX, middle}, [id] { askToPutOut(id); }, true);
    }
    return true;
}

}  // namespace oblin
