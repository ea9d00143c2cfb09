/*
 * Stands between the network, the chat room and the views that show messages. Chat events come in
 * through notifyCenterCallBack, which either passes a message to the registered views and then to
 * the bounded history, or opens the room on a channel. Lines the player sends go into the history
 * at once and then out to the network, by one call for private lines and another for the rest.
 */
#include "screens/chat/ChatCenter.h"

#include <algorithm>

#include "base/Log.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"
#include "ui/SceneEx.h"

namespace oblin {
namespace {

// A scene that can hold the chat room, and the tag of the layer there that the room is opened on.
struct RoomHost {
    SceneType scene;
    int layerTag;
};

constexpr RoomHost kRoomHosts[] = {
    {SceneType::MainCity, kHudTag},
    {SceneType::GuildWarPreparation, kHudTag},
    {SceneType::OfflineArenaLobby, 193},
};

}  // namespace

bool ChatCenter::init(std::size_t keptMessages, SceneType scene) {
    historyLimit_ = keptMessages;
    setShowScene(scene);
    setPosition({31, 17});
    fullButton_ = place(button({"10901003"}, "9805033"));
    compactButton_ = place(button({"11001010"}), {0, -2}).hidden();
    observe(kChatEvent, &ChatCenter::notifyCenterCallBack);
    network().setReceiveChatMsg(true);
    return true;
}

void ChatCenter::popToChangeBtn(bool full) {
    fullButton_->setVisible(full);
    compactButton_->setVisible(!full);
}

void ChatCenter::notifyCenterCallBack(const NotifyData* event) {
    if (event && event->is(ChatEvent::Message)) {
        const auto* message = event->as<ChatMsg>();
        // Empty or unreadable messages are dropped without a word.
        if (message && !message->text.empty()) notifyChatMsgHandlers(*message);
    } else if (event && event->is(ChatEvent::OpenRoom)) {
        const auto* change = event->as<ChatTypeChange>();
        if (check(change, "notifyCenterCallBack: the chat room is wanted on no channel")) showChatRoom(true, *change);
    }
}

// ---- The room.

engine::Node* ChatCenter::roomHost() const {
    const auto* host = std::ranges::find(kRoomHosts, scene_, &RoomHost::scene);
    // Null both for a scene missing from the table and for a listed scene whose layer is not
    // there; showChatRoom then does nothing.
    Node* layer = host == std::end(kRoomHosts) ? nullptr : scenes().layerOf<Node>(scene_, host->layerTag);
    check(layer, "showChatRoom: the scene has no place for the chat room");
    return layer;
}

void ChatCenter::showChatRoom(bool open, const ChatTypeChange& change) {
    Node* host = roomHost();
    if (!host) return;
    if (!open) {
        closeScreen(screen::kChatRoom, host);
        return setChatRoom(nullptr);
    }
    if (!room_) {
        // The cast gives null if the screen did not open or is of another type. Only a newly
        // opened room is given the scenes' history; one already open would show those lines twice.
        setChatRoom(dynamic_cast<ChatRoomScreen*>(openScreenOn(host, screen::kChatRoom, {this})));
        if (!room_) return;
        room_->addMsgs(SceneEx::g_arrChatMsgs);
    }
    // Without a valid uid the room still switches to the private channel, but its partner is left
    // as it was.
    if (change.channel == ChatMsg::ChatType::Private && change.uid != ChatPerson::INVALID_UID) {
        room_->setPrivateChat(change.uid, change.name);
    }
    room_->switchMsgView(change.channel);
}

// ---- The views.

bool ChatCenter::isRegistered(const ChatMsgHandlerDelegate* handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void ChatCenter::registerHandler(ChatMsgHandlerDelegate* handler) {
    std::erase(handlers_, nullptr);  // those that have gone
    // A view registered twice would get each message twice.
    if (handler && !isRegistered(handler)) handlers_.emplace_back(handler);
}

void ChatCenter::unregisterHandler(ChatMsgHandlerDelegate* handler) {
    if (!handler) return;
    // The view loses its pointer to this centre before it leaves the list.
    handler->setChatCenter(nullptr);
    std::erase(handlers_, handler);
}

// ---- The messages.

void ChatCenter::sendMsg(const ChatMsg& message) {
    // Remembered here because notifyChatMsgHandlers drops the echo of the player's own lines;
    // keeping both would store the line twice.
    remember(message);
    if (message.channel != ChatMsg::ChatType::Private) return network().postSendChatMsg(message);
    // A public line reaches the scenes' history as the server's echo; a private one has none.
    SceneEx::addChatMsg(message);
    network().postFriendMsg(message.receiver.uid, "", message.text);
}

void ChatCenter::notifyChatMsgHandlers(const ChatMsg& message) {
    const bool isOwnEcho = message.sender.uid == player().uid;
    if (isOwnEcho) return;
    // A view may come or go in answer to the message.
    for (ChatMsgHandlerDelegate* handler : std::vector(handlers_)) {
        // The loop runs over a copy, so each entry is checked against the live list: a view that
        // an earlier one has unregistered is skipped, and one that registers meanwhile waits for
        // the next message.
        if (handler && isRegistered(handler)) handler->addNewMsg(message);
    }
    remember(message);
}

void ChatCenter::remember(const ChatMsg& message) {
    history_.push_back(message);
    // Removing one is enough, as one was added and setMaxMsgNum trims at once when the limit
    // falls. With a limit of 50, the 51st message pushes out the oldest; with 0, nothing is kept.
    if (history_.size() > historyLimit_) history_.pop_front();
}

void ChatCenter::setMaxMsgNum(std::size_t limit) {
    historyLimit_ = limit;
    while (history_.size() > limit) history_.pop_front();
}

}  // namespace oblin
