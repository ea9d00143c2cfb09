/*
 * Keeps a prompt together with the invitation it was opened for, and handles the answer with the
 * rooms only while that prompt still exists. Entering opens the room screen, marks it open in the
 * shared CurPveInstInfo, and then sends the room's id; every handled answer ends by removing the
 * prompt.
 */
#include "screens/city/TeamInvitation.h"

#include "core/GlobalManager.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/common/Screens.h"
#include "ui/layout/Requests.h"

namespace oblin {
namespace {

constexpr ResultTip kRefusals[] = {
    {2203, "PVE_ALREADY_IN_ROOM"},
    {2208, "PVE_LEVEL_SO_LOW"},
    {2209, "PVE_MEMBERS_FULL"},
    {2210, "PVE_ALREADY_START"},
};

}  // namespace

void TeamInvitation::showPrompt() {
    globals().closeAllTips();
    removePrompt();
    // Kept by value, so the room entered later is the one this prompt offered, even if the shared
    // invitation changes meanwhile.
    prompted_ = CurPveInstInfo::getInstance()->invitation;
    prompt_ = openScreenOn(&hud_, screen::kTeamInvitation, prompted_);
}

void TeamInvitation::onRoomsListed(const PVE_AllTeamInfo& rooms) {
    if (!prompt_) return;
    if (rooms.result == 0 && !CurPveInstInfo::getInstance()->roomScreenOpen) enterRoom(rooms);
    showResultTip(rooms.result, kRefusals);
    removePrompt();
}

void TeamInvitation::enterRoom(const PVE_AllTeamInfo& rooms) {
    if (openScreenOn(&hud_, screen::kTeamRoom, {prompted_.functionId, rooms})) {
        CurPveInstInfo::getInstance()->roomScreenOpen = true;
    }
    showTipOf("PVE_WAITTING_GOING_INTO_ROOM");
    TeamRoomCommands::postGoIntoRoom(prompted_.roomId);
}

void TeamInvitation::removePrompt() {
    if (prompt_) prompt_->removeFromParent();
    prompt_.reset();
}

}  // namespace oblin
