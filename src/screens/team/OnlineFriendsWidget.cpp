#include "screens/team/OnlineFriendsWidget.h"

#include "core/notify/Only.h"
#include "model/login/LoginTopics.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/team/Online_Friend_WD.h"
#include "ui/Helper.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kSize{377, 269};
constexpr Size kRowSize{359, 40};
// Over the room screen's own widgets, which would otherwise take the touches meant for the list.
constexpr int kTouchPriority = -128;

}  // namespace

bool OnlineFriendsWidget::init() {
    setSize(kSize);
    place(nineSlice("9905028", kSize), middleOf(this));
    place(picture("9805211"), {188, 240});
    place(button(kCloseButton), {355, 249}, Tag::Close);
    place(nineSlice("9905039", {359, 2}), {188, 218});
    place(picture("9805238"), {75, 199});
    place(picture("9805167"), {165, 199});
    place(picture("9805237"), {246, 199});
    list_ = place(kit::UiListBox::createWithSize({359, 160}, kRowSize.height, kit::UiStyleEnum::Vertical), {188, 100});
    list_->setItemAlignment(kit::UiListBox::Alignment::Center);

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    observe(kTeamEvent, only(TeamEvent::OnlineFriends, this, &OnlineFriendsWidget::switchToFriendList));
    // Without the line nothing here can be done, and the city's question about it must not stand behind this.
    observe(kConnectionLost, [this] { removeFromParent(); });
    return true;
}

void OnlineFriendsWidget::switchToFriendList(const PVEonlineFriendsListInfo& list) {
    Helper::hideWaitting();
    for (const PVEonlineFriend& other : list.friends) {
        const auto row = Online_Friend_WD::createList(kRowSize, true);
        row->setUid(other.id);
        row->setFuncId(functionId_);
        row->setRoomId(roomId_);
        row->setLabName(other.name);
        row->setLabLevel(other.level);
        row->setLabFighting(other.fightPower);
        list_->addItem(row);
    }
}

void OnlineFriendsWidget::onButtondown(Node* button) {
    if (button->tag() != static_cast<int>(Tag::Close)) return;
    stopAllActions();
    removeFromParent();
}

// Whatever begins on the panel is its own; the list gets what it needs to scroll and tap.
bool OnlineFriendsWidget::onTouchBegan(const engine::Touch& touch) {
    list_->onTouchBegan(touch);
    return true;
}

void OnlineFriendsWidget::onTouchMoved(const engine::Touch& touch) {
    list_->onTouchMoved(touch);
}

void OnlineFriendsWidget::onTouchEnded(const engine::Touch& touch) {
    list_->onTouchEnded(touch);
}

void OnlineFriendsWidget::onTouchCancelled(const engine::Touch& touch) {
    list_->onTouchCancelled(touch);
}

}  // namespace oblin
