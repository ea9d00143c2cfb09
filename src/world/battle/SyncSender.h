// What the hero does in a real-time fight, sent to the others as it happens. Every kind of real-time fight sends by
// this one rule and differs only in its command and in whose hits it gathers.
#pragma once

#include <cstdint>
#include <functional>

#include "model/pvp/OnlineSyncData.h"
#include "world/entity/EntityTypes.h"

namespace oblin {

class SyncSender {
public:
    using Send = std::function<void(const OnlineSyncData&)>;
    // A stick held and moved would otherwise send a record every frame.
    static constexpr std::int64_t kJoystickPeriodMs = 200;

    // `hitsOf` are the entities whose hits taken from the hero go with his record.
    SyncSender(Send send, EntityType hitsOf) : send_(std::move(send)), hitsOf_(hitsOf) {}

    // The first move only starts the clock; later ones send when more than the period has passed since the last
    // send of a move.
    void joystickMoved();
    // These go out at once: the hero's record as it stands, ...
    void joystickReleased() { sendPending(); }
    void onZhujueHurt() { sendPending(); }
    // ... or gathered with the hits.
    void attacked() { sendGathered(); }
    void skillUsed(bool accepted) {
        if (accepted) sendGathered();
    }
    void onHurt() { sendGathered(); }

    // The hero's record with the first hit entry of each entity of `hitsOf`; all of these are emptied.
    OnlineSyncData makeSyncDataSent() const;

private:
    void sendGathered() { send(makeSyncDataSent()); }
    void sendPending();
    void send(const OnlineSyncData& record) const;

    Send send_;
    EntityType hitsOf_;
    std::int64_t lastMoveSent_ = 0;
};

}  // namespace oblin
