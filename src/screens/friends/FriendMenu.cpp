/*
 * Offers the actions for one player in a small panel and closes itself once one is chosen. init
 * decides from the opening screen and the friend store which items appear and which are enabled. A
 * press goes through choose to the matching handler, which opens another view or sends a request.
 */
#include "screens/friends/FriendMenu.h"

#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "model/chat/ChatMsg.h"
#include "net/NetworkManager.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr TextStyle kItemStyle = bold(18);
constexpr Color kDisabled{128, 128, 128};
constexpr int kPanelTag = 124;

}  // namespace

bool FriendMenu::init(const FriendInfo& info, bool fromFriendList) {
    info_ = info;
    fromFriendList_ = fromFriendList;
    auto panel = GameTipsWidget::create();
    auto menu = engine::create<engine::Menu>();
    // Delete takes the add item's place only for a friend on the friend list. A stranger there
    // gets a working add item. On the recommendations the add item is greyed out, since each row
    // has its own add button.
    const bool deletes = fromFriendList && isFriend();
    struct Item {
        ItemTag tag;
        std::string_view key;
        bool enabled;
    };
    const Item items[] = {
        {kInfo, "FRIEND_MENU_WORD_INFO", true},
        {kChat, "FRIEND_MENU_WORD_CHAT", info.online},
        deletes ? Item{kDelete, "FRIEND_MENU_WORD_DELETE", true} : Item{kAdd, "FRIEND_MENU_WORD_ADD", fromFriendList},
    };
    for (const Item& row : items) {
        auto words = label(text(row.key), row.enabled ? kItemStyle : kItemStyle.colored(kDisabled));
        // The tag is captured by value because the items array is gone when the press comes.
        auto item = engine::create<engine::LabelItem>(words, [this, tag = row.tag](engine::MenuItem&) { choose(tag); });
        item->setEnabled(row.enabled);
        item->setTag(row.tag);
        menu->addChild(item);
    }
    menu->alignVertically(8);
    panel->addTextButtons(menu);
    panel->setDelegate(this);
    panel_ = place(this, panel, {}, kPanelTag).z(2);
    return true;
}

void FriendMenu::showAt(Vec2 point) {
    panel_->showTips(point);
}

// Asks the store rather than the copied info_, so the answer is that of the moment of the call.
bool FriendMenu::isFriend() const {
    return Friends::getInstance()->friends.contains(info_.uid);
}

// The menu is removed after the handler, since onClickShowInfo still needs its parent.
void FriendMenu::choose(ItemTag tag) {
    switch (tag) {
        case kInfo: onClickShowInfo(); break;
        case kChat: onClickChat(); break;
        case kAdd: onClickAddFriend(); break;
        case kDelete: onClickDeleteFriend(); break;
    }
    removeFromParent();
}

// The menu's parent is the friend screen, so the parent's parent is the node that holds the
// screen, and the player's info opens there. A menu without a parent passes null.
void FriendMenu::onClickShowInfo() {
    ContactPlayerWidget::onLookInfo(info_.uid, parent() ? parent()->parent() : nullptr);
}

// Both friend screens close, and the room opens on the private channel.
void FriendMenu::onClickChat() {
    post(kFriendEvent, NotifyData{FriendEvent::Closing});
    post(kRecommendEvent, NotifyData{RecommendEvent::Closing});
    ContactPlayerWidget::onWhisper(info_.uid, info_.name);
}

void FriendMenu::onClickAddFriend() {
    Helper::showWaitting(Helper::WAITING_SOON, text("TIP_ERROR_SERVER_TIMEOUT"));
    network().postAddFriend(info_.uid);
}

// Only sends the request. The friend leaves the store when FriendsUILayer receives the Deleted
// event with result 0.
void FriendMenu::onClickDeleteFriend() {
    Helper::showWaitting(Helper::WAITING_SOON, text("TIP_ERROR_SERVER_TIMEOUT"));
    network().postDeleteFriend(info_.uid);
}

}  // namespace oblin
