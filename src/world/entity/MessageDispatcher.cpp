/*
 * Finds the receiver by id and delivers a message within the call, or queues it with a due frame
 * for the per-frame pump to deliver.
 */
#include "world/entity/MessageDispatcher.h"

#include "world/entity/EntityManager.h"

namespace oblin {
namespace {

constexpr float kFramesPerSecond = 60;

}  // namespace

bool MessageDispatcher::dispatchMsg(float delaySeconds, int sender, int receiver, MessageId id, MessageExtra extra) {
    BaseGameEntity* entity = entities().getEntityFromID(receiver);
    if (!entity) return false;
    if (delaySeconds <= 0) return discharge(*entity, {sender, receiver, id, extra});
    // At 60 frames a second a delay of 0.5 is 30 frames: queued in frame 100, the message is due
    // in frame 130.
    delayed_.push_back({sender, receiver, id, extra, frame_ + delaySeconds * kFramesPerSecond});
    return true;
}

void MessageDispatcher::dispatchDelayedMessage() {
    ++frame_;
    while (!delayed_.empty() && delayed_.front().dispatchTime <= frame_) {
        // Its handler may queue messages, or empty the queue.
        const Message message = delayed_.front();
        delayed_.pop_front();
        // The receiver may have left while the message waited, so it is looked up again and the
        // message dropped if it is gone.
        if (BaseGameEntity* entity = entities().getEntityFromID(message.receiver)) discharge(*entity, message);
    }
}

bool MessageDispatcher::discharge(BaseGameEntity& entity, const Message& message) {
    return entity.handleMessage(message);
}

}  // namespace oblin
