/*
 * Builds the room's lists, tabs, menu and dialog, then carries messages both ways between them and
 * the chat hub. A message from the hub goes into its channel's list and the general one; a typed
 * line is shown here first and then handed to the hub. A private partner is found by sending empty
 * words to the typed name, and the answer comes back as an event with his uid. The current channel
 * and the partner decide what the channel button shows and whether a line can be sent.
 */
#include "screens/chat/ChatRoomUILayer.h"

#include "base/Log.h"
#include "core/MusicManager.h"
#include "model/friends/Friends.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/chat/ChatCenter.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {
namespace {

using enum ChatMsg::ChatType;

constexpr Vec2 kListCentre{310, 215};
constexpr Size kListSize{559, 306};
constexpr ButtonLook kSmallButton{"9905002", "9905003"};
constexpr TextStyle kPartnerStyle{"ArialHebrew-Bold", 14};
constexpr int kInputFontSize = 20;

// Tags repeat from parent to parent: 1 is the header in the room, the search button in the dialog
// and the title on the channel button. A tag therefore means something only together with its
// parent, which onButtondown looks at before it compares.
enum Tag {
    kHeaderTag = 1,
    kInputTag = 3,
    kChannelButtonTag = 4,
    kSendTag = 6,
    kMenuTag = 8,
    kSearchInputTag = 0,
    kSearchTag = 1,
    kCancelTag = 2,
    kChannelTitleTag = 1,
};

struct Channel {
    ChatMsg::ChatType channel;
    std::string_view word;
    // The tab, and the button of the channel menu.
    int tabTag;
    Vec2 tabAt;
    ButtonLook tab;
    int menuTag;
    Vec2 menuAt;
};
// A row here gives a channel its list, its tab and its menu button. None has no row, so channelOf
// returns null for it.
constexpr Channel kChannels[] = {
    {General, "9805027", 13, {153, 388}, {"9805019", "9805020"}, 9, {30, 14}},
    {Camp, "9805028", 14, {260, 388}, {"9805021", "9805022"}, 10, {30, 45}},
    {Guild, "9805030", 16, {357, 388}, {"9805023", "9805024"}, 12, {30, 107}},
    {Private, "9805029", 15, {464, 388}, {"9805025", "9805026"}, 11, {30, 76}},
};

const Channel* channelOf(ChatMsg::ChatType channel) {
    const auto* found = std::ranges::find(kChannels, channel, &Channel::channel);
    return found == std::end(kChannels) ? nullptr : found;
}

engine::Ref<com::tavelin::UiEditBox> inputOn(std::string_view background, std::size_t widest) {
    auto box = com::tavelin::UiEditBox::create(picture(background), picture(background), static_cast<int>(widest),
                                               kInputFontSize);
    if (box) box->setColor(kWhite);
    return box;
}

// The sender as the player is now: a change of role changes it.
ChatPerson me() {
    // With no main hero the name is left empty instead of being read through null.
    const CRoleInfo* hero = player().mainHero();
    return {player().uid, hero ? hero->name : "", player().sex ? 1 : 0, true};
}

}  // namespace

bool ChatRoomUILayer::init(ChatCenter* hub) {
    createDialogWithCloseBtn(kSize, "9805490");
    place(picture("10901001"), {310, 387}, kHeaderTag).z(-1);
    place(nineSlice("9905004", {600, 308}), kListCentre).z(-1);
    for (const Channel& row : kChannels) {
        views_[row.channel] =
            place(engine::create<ChatMsgView>([this] { showChatTypeMenu(false); }, kRowLimit, kListSize), kListCentre)
                .z(5);
    }
    buildTabs();
    buildInput();
    buildChannelMenu();
    buildSearchDialog();
    observe(kChatRoomEvent, &ChatRoomUILayer::notifyCenterCallBack);
    // Lists, tabs, menu buttons and the channel button must exist by now, since this call touches
    // them all. The hub comes after, because its messages are written straight into the lists.
    switchMsgView(General);
    setChatCenter(hub);
    network().postGetFrindsList();
    return true;
}

void ChatRoomUILayer::buildTabs() {
    for (const Channel& row : kChannels) tabs_[row.channel] = place(button(row.tab), row.tabAt, row.tabTag).z(1);
}

void ChatRoomUILayer::buildInput() {
    input_ = place(inputOn("10901005", kLongestLine), {296, 38}, kInputTag);
    channelButton_ = place(button({"10901003"}), {45, 36}, kChannelButtonTag).z(1);
    place(button(kSmallButton, "9805031"), {565, 38}, kSendTag).z(1);
}

void ChatRoomUILayer::buildChannelMenu() {
    channelMenu_ = place(picture("10901004"), {45, 117}, kMenuTag).z(7).hidden();
    for (const Channel& row : kChannels) {
        menuButtons_[row.channel] = place(channelMenu_, button({row.word, row.word}), row.menuAt, row.menuTag).z(2);
    }
}

void ChatRoomUILayer::buildSearchDialog() {
    searchDialog_ = place(picture("10901007"), middleOf(this)).z(8).hidden();
    place(searchDialog_, picture("9805038"), {47, 86});
    searchInput_ = place(searchDialog_, inputOn("10901006", kLongestName), {81, 59}, kSearchInputTag);
    place(searchDialog_, button(kSmallButton, kOkCaption), {42, 26}, kSearchTag);
    place(searchDialog_, button(kSmallButton, kCancelCaption), {120, 26}, kCancelTag);
}

const ChatMsgView* ChatRoomUILayer::view(ChatMsg::ChatType channel) const {
    const auto found = views_.find(channel);
    return found == views_.end() ? nullptr : found->second;
}

// ---- The lines.

void ChatRoomUILayer::addNewMsg(const ChatMsg& message) {
    addMsgToView(message);
}

void ChatRoomUILayer::addMsgs(const std::deque<ChatMsg>& history) {
    for (const ChatMsg& message : history) addMsgToView(message);
}

// The general view shows every channel.
void ChatRoomUILayer::addMsgToView(const ChatMsg& message) {
    // A Camp line lands in two lists, a General line in one, and a line of a channel without a
    // list only in the general one.
    if (const auto own = views_.find(message.channel); own != views_.end()) own->second->addMsgBlock(message, this);
    if (message.channel != General) views_[General]->addMsgBlock(message, this);
}

// ---- The channel.

void ChatRoomUILayer::switchMsgView(ChatMsg::ChatType channel) {
    // Set before setPrivateChat is called below, which draws the partner's name only while the
    // private channel is current.
    channel_ = channel;
    for (auto& [shown, view] : views_) view->setVisible(shown == channel);
    for (auto& [shown, item] : menuButtons_) shown == channel ? item->setSelect() : item->setUnselect();
    if (auto word = getItemWordSprite(channel)) {
        setChannelTitle(word);
        // With a partner's uid known, his name replaces the channel's word. Without one, a pick
        // from the menu opens the search dialog; the flag is cleared as it is read, so a following
        // press on the tab does not open it again.
        if (channel == Private && partnerUid_ != ChatPerson::INVALID_UID) {
            setPrivateChat(partnerUid_, partnerName_);
        } else if (channel == Private && std::exchange(pickedFromMenu_, false)) {
            showSearchDlg(true);
        }
    }
    for (auto& [shown, tab] : tabs_) shown == channel ? tab->setSelect() : tab->setUnselect();
}

void ChatRoomUILayer::setPrivateChat(int uid, const std::string& name) {
    partnerUid_ = uid;
    partnerName_ = name;
    // On another channel the partner is only stored; switchMsgView comes back here with a valid
    // uid when the private channel is chosen.
    if (channel_ != Private) return;
    if (uid == ChatPerson::INVALID_UID) return setChannelTitle(getItemWordSprite(Private));
    // A name a little too long for the button shrinks to it rather than lose its end.
    auto title = label("", kPartnerStyle);
    setShrunkPlayerText(*title, name, kPartnerStyle, channelButton_->getSize().width - 4);
    setChannelTitle(title);
}

engine::Ref<engine::Sprite> ChatRoomUILayer::getItemWordSprite(ChatMsg::ChatType channel) {
    const Channel* row = channelOf(channel);
    return row ? picture(row->word) : nullptr;
}

// The button keeps its titles under tags of its own, so the channel's word is a child of its own.
void ChatRoomUILayer::setChannelTitle(engine::Ref<engine::Node> title) {
    if (Node* old = channelButton_->childByTag(kChannelTitleTag)) old->removeFromParent();
    place(channelButton_, title, channelButton_->getNormalImage()->position(), kChannelTitleTag).z(1);
}

void ChatRoomUILayer::showChatTypeMenu(bool visible) {
    channelMenu_->setVisible(visible);
}

void ChatRoomUILayer::showSearchDlg(bool visible) {
    searchDialog_->setVisible(visible);
}

// ---- Buttons.

void ChatRoomUILayer::onButtondown(engine::Node* pressed) {
    doSomething_1();
    if (!pressed) return;
    // Toggled before the menu is hidden below; after that it would read as closed, and a second
    // press could not shut it.
    if (pressed == channelButton_) return showChatTypeMenu(!channelMenu_->isVisible());
    const bool inMenu = pressed->parent() == channelMenu_;
    const bool inSearch = pressed->parent() == searchDialog_;
    showChatTypeMenu(false);
    for (const Channel& row : kChannels) {
        if (inMenu && pressed->tag() == row.menuTag) {
            // switchMsgView reads the flag, so it is set first.
            if (row.channel == Private) pickedFromMenu_ = true;
            return switchMsgView(row.channel);
        }
        if (!inMenu && !inSearch && pressed->tag() == row.tabTag) return switchMsgView(row.channel);
    }
    if (!inSearch && pressed->tag() == kSendTag) return onSend();
    if (inSearch && pressed->tag() == kSearchTag) return onSearchFriend();
    if (inSearch && pressed->tag() == kCancelTag) showSearchDlg(false);
}

void ChatRoomUILayer::menuCloseCallback(engine::Node*) {
    music().playSoundWithFile("click");
    removeFromParent();
}

// ---- Talking.

void ChatRoomUILayer::onSend() {
    ChatCenter* hub = getChatCenter();
    if (!hub) return;
    if (channel_ == None) return switchMsgView(General);
    // A uid or a name alone is enough to go on; the dialog opens only when both are missing.
    if (channel_ == Private && partnerUid_ == ChatPerson::INVALID_UID && partnerName_.empty()) {
        return showSearchDlg(true);
    }
    if (input_->getString().empty()) return showTipOf("CHATROOM_ERROR_EMPTY");
    const ChatMsg message(channel_, input_->getString(), {partnerUid_, partnerName_, ChatPerson::kUnknownSex, false},
                          me());
    addNewMsg(message);
    // Queued before the hub sends, so the answer finds its entry at whatever moment it comes.
    if (channel_ == Private) asked_.push_back(Asked::Whisper);
    hub->sendMsg(message);
    input_->setString("");
}

void ChatRoomUILayer::onSearchFriend() {
    if (searchInput_->getString().empty()) return showTipOf("CHATROOM_WORD_ENTERNAME");
    isPlayerOnLine(searchInput_->getString());
}

void ChatRoomUILayer::isPlayerOnLine(const std::string& name) {
    // The request carries a name but no uid; its entry in the queue lets onPrivateAnswered tell
    // its answer from a whisper's.
    asked_.push_back(Asked::Search);
    network().postFriendMsg(ChatPerson::INVALID_UID, name, "");
}

void ChatRoomUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    if (event->is(ChatRoomEvent::PrivateAnswered)) {
        if (const auto* answer = event->as<PrivateMsgResult>()) onPrivateAnswered(*answer);
    } else if (event->is(ChatRoomEvent::PartnerChosen)) {
        if (const int* uid = event->as<int>()) partnerUid_ = *uid;
    } else if (event->is(ChatRoomEvent::FriendAdded)) {
        onAddFriend(event->as<Friend_Add>());
    }
}

// Only the answer to the room's own search names the partner; a whisper's answer keeps him.
void ChatRoomUILayer::onPrivateAnswered(const PrivateMsgResult& answer) {
    // After a search and then a whisper the queue holds Search, Whisper, and an answer takes the
    // front one. Failed answers take theirs too, or later answers would be matched to the wrong
    // request. With nothing queued, an answer counts as a whisper's and leaves the partner alone.
    const Asked asked = asked_.empty() ? Asked::Whisper : asked_.front();
    if (!asked_.empty()) asked_.pop_front();
    lastCheckResult_ = answer.result;
    static constexpr ResultTip kTips[] = {{1, "CHATROOM_WORD_NO_PLAYER_TIP"}, {2, "CHATROOM_WORD_NO_PLAYER"}};
    // A failed search ends here, with the dialog still open and the partner unchanged.
    if (answer.result != 0) return static_cast<void>(showResultTip(answer.result, kTips));
    if (asked != Asked::Search) return;
    // Copied before the box is emptied; if nothing is typed any more, the earlier name stays.
    const std::string searched = searchInput_->getString();
    setPrivateChat(answer.uid, searched.empty() ? partnerName_ : searched);
    searchInput_->setString("");
    showSearchDlg(false);
}

void ChatRoomUILayer::onAddFriend(const Friend_Add* result) {
    if (!check(result, "onAddFriend: the answer came without its record")) return;
    if (result->result != 0) {
        // Result 3 looks for FRIEND_ERROR_ADD_3; a code without such a text shows nothing.
        const std::string key = formatText("FRIEND_ERROR_ADD_%d", result->result);
        if (resources().hasText(key)) showTipOf(key);
        return;
    }
    // A friend already in the map keeps his old record, as try_emplace does not overwrite.
    Friends::getInstance()->friends.try_emplace(result->info.uid, result->info);
    showTipOf("FRIEND_SUCCESS_ADD");
}

// ---- The contact menu.

void ChatRoomUILayer::onSelectMsgBlock(ChatMsgBlock* line) {
    if (!line || searchDialog_->isVisible() || line->message().sender.uid == player().uid) return;
    // Takes away an earlier contact menu, so that two never lie over each other under the same
    // tag.
    doSomething_1();
    auto menu = engine::create<ContactPlayerWidget>();
    if (!menu) return;
    menu->setUid(line->message().sender.uid);
    menu->setName(line->message().sender.name);
    menu->setBaseTouchDeleate(this);
    // Stands at 310, 122.4, above the lists at 5 and below the channel menu at 7 and the search
    // dialog at 8.
    place(menu, {kSize.width * 0.5f, kSize.height * 0.3f}, kContactMenuTag).z(6);
}

void ChatRoomUILayer::doSomething_1() {
    if (Node* menu = childByTag(kContactMenuTag)) menu->removeFromParent();
}

}  // namespace oblin
