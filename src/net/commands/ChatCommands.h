// Everything said in words: chat, private messages, the marquee and the system notice.
#pragma once

#include <string>

#include "net/ReplyHandler.h"

namespace oblin {

struct ChatMsg;

class ChatCommands {
public:
    static void postSendChatMsg(const ChatMsg& message);
    /// Listens for chat and for private messages. False changes nothing.
    static void setReceiveChatMsg(bool receive);

    static void postFriendMsg(int uid, const std::string& name, const std::string& message);
    /// Asks whether a player of this name can be written to.
    static void postCheckPlayerByName(const std::string& name);
    static void setReceiveFriendMsg();

    /// Listens for texts of the marquee.
    static void postPMD_Broadcast();
    static constexpr int kNoticeAskedByPlayer = 1;
    /// Fetches the notice into the pop-up queue. Only a player who asked for it is told when there is none.
    static void postGetSystemNotice(int kind);

private:
    static void onReceiveChatMsg(const Reply& reply);
    static void onFriendMsgSent(const Reply& reply);
    static void onCheckPlayer(const Reply& reply);
    static void onGetFriendMsg(const Reply& reply);
    static void onPMD_Broadcast(const Reply& reply);
    static void onGetSystemNotice(const Reply& reply);
};

}  // namespace oblin
