/*
 * Sends and receives chat lines, private messages, marquee texts and the system notice. Incoming
 * chat and private messages both become a ChatMsg and go through postMessage to the chat and its
 * history. Marquee texts are queued in Marquee::g_arrTexts, and the system notice waits in
 * CPopWinList. Pushes arrive only after the matching register method has been called.
 */
#include "net/commands/ChatCommands.h"

#include "core/ResourceManager.h"
#include "model/chat/ChatMsg.h"
#include "model/chat/Marquee.h"
#include "model/popup/CPopWinList.h"
#include "net/Command.h"
#include "net/commands/MapCommands.h"

namespace oblin {
namespace {

enum Command { kChat = 501, kPrivateMessage = 1405, kMarquee = 2801, kSystemNotice = 3800 };

constexpr int kNoNotice = 2;

ChatPerson readPerson(const Fields& fields) {
    return {.uid = fields.getIntField("UID"), .name = fields.getStringField("NAME")};
}

// Both topics receive the same pointer, the chat before the history.
void postMessage(const ChatMsg* message) {
    postData(kChatEvent, ChatEvent::Message, message);
    postData(kChatHistoryEvent, ChatEvent::Message, message);
}

}  // namespace

void ChatCommands::postSendChatMsg(const ChatMsg& message) {
    MapCommands::postPushPosProtocol();
    // No handler is passed, so nothing here reads a direct answer; chat lines come in through the
    // push registered for the same command.
    postProtocol(kChat, {{"ChatType", static_cast<int>(message.channel)},
                         {"RUID", message.receiver.uid},
                         {"MsgContent", message.text}});
}

void ChatCommands::setReceiveChatMsg(bool receive) {
    if (!receive) return;
    registerPush(kChat, onReceiveChatMsg);
    setReceiveFriendMsg();
}

void ChatCommands::onReceiveChatMsg(const Reply& reply) {
    ChatPerson sender = readPerson(reply.at("SPlayer"));
    sender.sex = reply.getIntField("SPlayer.SEX");
    const auto channel = static_cast<ChatMsg::ChatType>(reply.getIntField("ChatType"));
    // The message is a temporary that lives until the end of this statement, so both posts have to
    // happen within it.
    postMessage(ifReadable(reply, ChatMsg(channel, reply.getStringField("MsgContent"), {}, sender)));
}

void ChatCommands::postFriendMsg(int uid, const std::string& name, const std::string& message) {
    postProtocol(kPrivateMessage, {{"UID", uid}, {"NAME", name}, {"MSG", message}}, onFriendMsgSent);
}

void ChatCommands::onFriendMsgSent(const Reply& reply) {
    if (!reply.readable()) return;
    const PrivateMsgResult result{reply.getIntField("RES"), reply.getIntField("UID")};
    post(kChatRoomEvent, {ChatRoomEvent::PrivateAnswered, result});
}

void ChatCommands::postCheckPlayerByName(const std::string& name) {
    // Uses the private message command with an invalid uid and an empty text, which leaves the
    // name to identify the player.
    postProtocol(kPrivateMessage, {{"UID", ChatPerson::INVALID_UID}, {"NAME", name}, {"MSG", ""}}, onCheckPlayer);
}

void ChatCommands::onCheckPlayer(const Reply& reply) {
    // Posts the same event as onFriendMsgSent but fills in only the result, -1 if it is missing.
    post(kChatRoomEvent, {ChatRoomEvent::PrivateAnswered, PrivateMsgResult{intOr(reply, "RES", -1)}});
}

void ChatCommands::setReceiveFriendMsg() {
    registerPush(kPrivateMessage, onGetFriendMsg);
}

void ChatCommands::onGetFriendMsg(const Reply& reply) {
    // The receiver is marked as the player; the sender's UID and NAME stand at the top level of
    // this reply, not under "SPlayer".
    const ChatMsg message(ChatMsg::ChatType::Private, reply.getStringField("MSG"), {.isMe = true}, readPerson(reply));
    postMessage(ifReadable(reply, message));
}

void ChatCommands::postPMD_Broadcast() {
    registerPush(kMarquee, onPMD_Broadcast);
}

void ChatCommands::onPMD_Broadcast(const Reply& reply) {
    // While the login scene runs, the new text is dropped, the queue is emptied and no event is
    // posted.
    if (NetworkDelegate::current().isLoginSceneRunning()) return Marquee::g_arrTexts.clear();
    Marquee::g_arrTexts.push_back(reply.getStringField("TEXT"));
    post(kMarqueeQueued);
}

void ChatCommands::postGetSystemNotice(int kind) {
    // Must be set before the answer arrives, because onGetSystemNotice reads the kind from here
    // and not from the reply.
    CPopWinList::getInstance()->noticeKind = kind;
    postProtocol(kSystemNotice, {{"T", kind}}, onGetSystemNotice);
}

void ChatCommands::onGetSystemNotice(const Reply& reply) {
    CPopWinList& popups = *CPopWinList::getInstance();
    const int result = reply.getIntField("RES");
    // RES 0 queues the text. RES 2 shows a tip if the stored kind is 1, and otherwise passes
    // silently, as does any other result.
    if (result == 0) {
        popups.noticeText = reply.getStringField("TEXT");
        popups.noticePending = true;
    } else if (result == kNoNotice && popups.noticeKind == kNoticeAskedByPlayer) {
        NetworkDelegate::current().showTip(text("SYSTEM_NOTICE_ERROR_2"));
    }
}

}  // namespace oblin
