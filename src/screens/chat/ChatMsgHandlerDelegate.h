// What the chat hub asks of the views that show its messages.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Ref.h"
#include "model/chat/ChatMsg.h"

namespace oblin {

class ChatCenter;

// A view and its hub watch each other weakly, so either may go first without a word.
class ChatMsgHandlerDelegate {
public:
    virtual void addNewMsg(const ChatMsg& message) = 0;

    // Leaves the old hub and registers with the new one, which may be null.
    void setChatCenter(ChatCenter* hub);
    ChatCenter* getChatCenter() const { return hub_; }

protected:
    ~ChatMsgHandlerDelegate() = default;

private:
    engine::Weak<ChatCenter> hub_;
};

// The view that screen::kChatRoom opens.
class ChatRoomScreen : public ChatMsgHandlerDelegate {
public:
    virtual void addMsgs(const std::deque<ChatMsg>& history) = 0;
    virtual void setPrivateChat(int uid, const std::string& name) = 0;
    virtual void switchMsgView(ChatMsg::ChatType channel) = 0;

protected:
    ~ChatRoomScreen() = default;
};

}  // namespace oblin
