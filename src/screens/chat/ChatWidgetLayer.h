// The strip at the foot of a HUD that shows the newest line of another player. A tap on it opens the chat room.
#pragma once

#include "screens/chat/ChatMsgHandlerDelegate.h"
#include "screens/common/ScreenRoles.h"
#include "ui/Screen.h"

namespace oblin {

class ChatWidgetLayer : public ScreenLayer, public ChatMsgHandlerDelegate, public ChatStrip {
public:
    // Without a hub it stays empty.
    bool init(ChatCenter* hub);

    void addNewMsg(const ChatMsg& message) override;
    void ruckUp() override;
    void openOut() override;

    void onButtondown(Node* button) override;

private:
    void slideTo(Vec2 position, float widthScale);

    Button* strip_ = nullptr;
    Node* line_ = nullptr;
};

}  // namespace oblin
