/*
 * Builds the menu's buttons from one table and runs the pressed one's action by its tag. The uid,
 * the name and the delegate have to be set before a press, since the action takes the first two
 * from the menu and the delegate is told afterwards. The actions themselves are static and get all
 * they need as arguments, so they also work without a menu.
 */
#include "screens/contacts/ContactPlayerWidget.h"

#include "base/Log.h"
#include "core/GlobalManager.h"
#include "model/chat/ChatMsg.h"
#include "model/player/CPersonalInfo.h"
#include "model/ranking/Rankings.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr ButtonLook kContactButton{"9905075", "9905066"};
constexpr TextStyle kCaption = rounded(15);
enum ButtonTag { kLook = 100, kWhisper = 101, kAdd = 102, kMail = 103 };

struct Choice {
    ButtonTag tag;
    Vec2 at;
    std::string_view caption;
};
constexpr Choice kChoices[] = {
    {kLook, {55, 140}, "FRIEND_MENU_WORD_INFO"},
    {kWhisper, {55, 102}, "FRIEND_MENU_WORD_CHAT"},
    {kAdd, {55, 64}, "FRIEND_MENU_WORD_ADD"},
    {kMail, {55, 26}, "FRIEND_MENU_WORD_SENDEMAIL"},
};

void closeTheRankings() {
    post(kRankingEvent, NotifyData{RankingEvent::Close});
}

}  // namespace

bool ContactPlayerWidget::init() {
    setSize(kSize);
    // Before every button, so that a touch outside closes the menu and goes no further.
    setTouchPriority(Button::kTouchPriority - 1);
    setTouchEnabled(true);
    place(nineSlice("9905001", kSize), {55, 83});
    for (const Choice& choice : kChoices) {
        Button* pressed = place(button(kContactButton), choice.at, choice.tag);
        place(pressed, label(text(choice.caption), kCaption.outlined()), {});
    }
    return true;
}

bool ContactPlayerWidget::onTouchBegan(const engine::Touch& touch) {
    // Inside the menu, false lets the touch go on to the buttons, which come after this layer.
    if (containsWorldPoint(touch.location)) return false;
    done();
    return true;
}

void ContactPlayerWidget::onButtondown(engine::Node* button) {
    // A null button counts as tag 0, which no choice has, so it only closes the menu.
    switch (button ? button->tag() : 0) {
        case kLook: onLookInfo(uid_, windowHost()); break;
        case kWhisper: onWhisper(uid_, name_); break;
        case kAdd: onAddToFriend(uid_); break;
        case kMail: onSendEmail(name_, windowHost()); break;
        default: break;
    }
    // Last, because the screen removes the menu in answer, while the actions still need its name
    // and its parents.
    done();
}

void ContactPlayerWidget::done() {
    // Without a delegate nothing closes the menu.
    if (delegate_) delegate_->doSomething_1();
}

engine::Node* ContactPlayerWidget::windowHost() const {
    engine::Node* owner = parent();
    // The parent is the screen and its parent the host; if either is absent the HUD serves, which
    // is null outside the city.
    return owner && owner->parent() ? owner->parent() : screenHost();
}

// ---- The choices.

// The sheet asks for the player itself, under its own waiting layer, and fills itself from the answer.
void ContactPlayerWidget::onLookInfo(int uid, engine::Node* host) {
    // The sheet's slot replaces an open one, so without this test a second look would close the
    // sheet and build it anew.
    if (globals().getPlayerAttributeDialogOpened() || findScreen(screen::kAttributes, host)) return;
    check(openScreenOn(host, screen::kAttributes, {.uid = uid}), "onLookInfo: the player's sheet did not open");
}

void ContactPlayerWidget::onWhisper(int uid, const std::string& name) {
    closeTheRankings();
    post(kChatEvent, NotifyData{ChatEvent::OpenRoom, ChatTypeChange{ChatMsg::ChatType::Private, uid, name}});
}

void ContactPlayerWidget::onAddToFriend(int uid) {
    if (!player().isFunctionOpen(kFriendsFunction)) return showTipOf("CHATROOM_WORD_NOFRIEND_FUNCTION");
    // The answer shows its own tips.
    network().postAddFriend(uid);
}

void ContactPlayerWidget::onSendEmail(const std::string& name, engine::Node* host) {
    if (!player().isFunctionOpen(kMailFunction)) {
        showTipOf("CHATROOM_WORD_NOEMAIL_FUNCTION");
    } else {
        // This slot has no tag, so a mail window that is already open is not found, and the
        // factory is asked for another.
        openScreenOn(host, screen::kMailWindow, {.recipient = name});
    }
    // Reached after the tip as well: the rankings close whether or not a mail can be written.
    closeTheRankings();
}

}  // namespace oblin
