// The one chat object of a scene: its button opens the chat room, and every message to or from the player passes here.
#pragma once

#include <deque>
#include <vector>

#include "core/SceneManager.h"
#include "screens/chat/ChatMsgHandlerDelegate.h"
#include "screens/common/ScreenRoles.h"
#include "ui/Screen.h"

namespace oblin {

class ChatCenter : public Screen<engine::Node>, public ChatHub {
public:
    // The scene's type tells on which layer the room opens.
    bool init(std::size_t keptMessages, SceneType scene);

    void setShowScene(SceneType sceneType) { scene_ = sceneType; }
    void popToChangeBtn(bool full) override;

    void showChatRoom(bool open, const ChatTypeChange& change = {ChatMsg::ChatType::General});
    // The hub forgets a room that has gone by itself.
    void setChatRoom(ChatRoomScreen* room) { room_ = room; }

    void registerHandler(ChatMsgHandlerDelegate* handler);
    void unregisterHandler(ChatMsgHandlerDelegate* handler);
    void removeAllHandlers() { handlers_.clear(); }

    // The views are not told: the room shows the player's line itself.
    void sendMsg(const ChatMsg& message);
    void notifyChatMsgHandlers(const ChatMsg& message);

    // Oldest first.
    const std::deque<ChatMsg>& history() const { return history_; }
    void setMaxMsgNum(std::size_t limit);

    void onButtondown(Node*) override { showChatRoom(!room_); }

private:
    void notifyCenterCallBack(const NotifyData* event);
    Node* roomHost() const;
    bool isRegistered(const ChatMsgHandlerDelegate* handler) const;
    void remember(const ChatMsg& message);

    std::vector<DelegatePtr<ChatMsgHandlerDelegate>> handlers_;
    DelegatePtr<ChatRoomScreen> room_;
    SceneType scene_{};
    Button* fullButton_ = nullptr;
    Button* compactButton_ = nullptr;
    std::deque<ChatMsg> history_;
    std::size_t historyLimit_ = 0;
};

}  // namespace oblin
