// Delivers messages to registered entities, at once or some frames later.
#pragma once

#include <deque>

#include "base/Singleton.h"
#include "world/entity/Message.h"

namespace oblin {

class BaseGameEntity;

inline constexpr float SEND_MSG_IMMEDIATELY = 0;

class MessageDispatcher {
public:
    static MessageDispatcher* instance() { return Singleton<MessageDispatcher>::getInstance(); }

    // False when the receiver is not registered. Without a delay, the receiver's answer.
    bool dispatchMsg(float delaySeconds, int sender, int receiver, MessageId id, MessageExtra extra = {});
    // Once a frame, from the fight layer. Messages leave in the order they came, so a long delay holds back a later
    // short one.
    void dispatchDelayedMessage();
    static bool discharge(BaseGameEntity& entity, const Message& message);

    void clear() { *this = {}; }

private:
    std::deque<Message> delayed_;
    double frame_ = 0;
};

inline bool sendMessage(int sender, int receiver, MessageId id, MessageExtra extra = {}) {
    return MessageDispatcher::instance()->dispatchMsg(SEND_MSG_IMMEDIATELY, sender, receiver, id, extra);
}

}  // namespace oblin
