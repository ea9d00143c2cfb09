/*
 * Makes the row with empty labels and a working invite button; the setters fill in the rest, and
 * need the labels that init makes. The button reads the ids when it is pressed, so they can be set
 * after the row is created.
 */
#include "screens/team/Online_Friend_WD.h"

#include <algorithm>

#include "base/Format.h"
#include "net/commands/TeamRoomCommands.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kNameX = 66;
// Half the way from 66 to 157 is 45.5, less than 66, so the name may be 91 wide.
constexpr float kLevelX = 157;
// Centred under its caption, reaching halfway to the level's column.
constexpr float kNameWidth = 2 * std::min(kNameX, (kLevelX - kNameX) / 2);

}  // namespace

bool Online_Friend_WD::init(Size size, bool withTopLine) {
    if (!TeamRow::init(size, withTopLine)) return false;
    name_ = addPlayerLabel("", kNameX, kNameWidth);
    level_ = addLabel("", kLevelX);
    fighting_ = addLabel("", 240);
    addButton(
        kDialogButton, "9805218", {318, size.height / 2},
        [this] { TeamRoomCommands::postInviteIntoRoom(id(), roomId_, functionId_); }, true);
    return true;
}

void Online_Friend_WD::setLabName(const std::string& name) {
    setPlayerText(*name_, name, kNameWidth);
}

void Online_Friend_WD::setLabLevel(int level) {
    level_->setText(formatText("%d", level));
}

void Online_Friend_WD::setLabFighting(int fightPower) {
    fighting_->setText(formatText("%d", fightPower));
}

}  // namespace oblin
