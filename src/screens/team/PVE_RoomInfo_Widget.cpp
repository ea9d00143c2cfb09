/*
 * Shows one member on a plate and fits the name into what the level text and the kick button leave
 * free. The name's right end is fixed in init, while its left end moves with the width of the
 * level, so both setters cut the name again and may be called in either order.
 */
#include "screens/team/PVE_RoomInfo_Widget.h"

#include "base/Format.h"
#include "core/ResourceManager.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/team/MaterialTouchWidget.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr ButtonLook kKickButton{"9905002", "9905003"};
constexpr float kLeft = 8;
constexpr float kUpperLine = 31;
constexpr float kLowerLine = 11;
// Between the level and the name, and between the name and what stands to its right.
constexpr float kNameGap = 10;
constexpr float kNameMargin = 6;

}  // namespace

bool PVE_RoomInfo_Widget::init(Size size, int memberId, bool withKickButton, int roomId) {
    if (!TeamRow::init(size, false)) return false;
    setId(memberId);
    roomId_ = roomId;
    place(this, nineSlice("9905052", {243, 42}), middleOf(this));
    level_ = addLabel("", kLeft, kLeftMiddle, kUpperLine);
    name_ = addPlayerLabel("", kLeft + kNameGap, 0, kLeftMiddle, kUpperLine);
    fighting_ = addLabel("", kLeft, kLeftMiddle, kLowerLine);
    nameEnd_ = size.width - kNameMargin;
    if (withKickButton) {
        const Button* kick = addButton(
            kKickButton, "9805224", {200, 21}, [this] { this->kick(); }, false);
        // The end lies left of the button's edge: for a button 60 wide centred at 200 it is 200 -
        // 30 - 6 = 164, against 241 - 6 = 235 in a row without one.
        nameEnd_ = kick->x() - kick->getSize().width / 2 - kNameMargin;
    }
    return true;
}

void PVE_RoomInfo_Widget::setLabLevel(int level) {
    level_->setText(formatText("LV%d", level));
    // A level text 30 wide puts the name at 8 + 30 + 10 = 48. The room for it has changed, so it
    // is cut afresh from the full name; cutting the shown text again would lose letters for good.
    name_->setPosition({kLeft + level_->width() + kNameGap, name_->y()});
    setPlayerText(*name_, typedName_, nameEnd_ - name_->x());
}

void PVE_RoomInfo_Widget::setLabName(const std::string& name) {
    typedName_ = name;
    setPlayerText(*name_, name, nameEnd_ - name_->x());
}

void PVE_RoomInfo_Widget::setLabFighting(int fightPower) {
    fighting_->setText(formatText("%s%d", text("PVE_FIGHTING"), fightPower));
}

// The row goes when the server's roster says he has left.
void PVE_RoomInfo_Widget::kick() const {
    MaterialTouchWidget::removeTip();
    // A row with id -1 stands for no member and sends nothing.
    if (getId() != -1) TeamRoomCommands::postKickout(getId(), roomId_);
}

}  // namespace oblin
