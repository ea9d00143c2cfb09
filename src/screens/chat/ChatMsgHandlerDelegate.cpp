#include "screens/chat/ChatMsgHandlerDelegate.h"

#include "screens/chat/ChatCenter.h"

namespace oblin {

void ChatMsgHandlerDelegate::setChatCenter(ChatCenter* hub) {
    // The old hub calls back in here, and must find nothing left to leave.
    if (ChatCenter* old = std::exchange(hub_, nullptr)) old->unregisterHandler(this);
    hub_ = hub;
    if (hub) hub->registerHandler(this);
}

}  // namespace oblin
