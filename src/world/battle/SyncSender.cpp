/*
 * Builds the hero's outgoing record from the sync data gathered on the entities, empties that data
 * so nothing is sent twice, and passes on only records with news.
 */
#include "world/battle/SyncSender.h"

#include "base/CommonUtils.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {

void SyncSender::joystickMoved() {
    const std::int64_t now = Helper::getMillisecondNow();
    // Zero means that no move has come yet. With moves at 1000, 1200 and 1201 ms, the first starts
    // the clock, the second is 200 ms on and waits, the third sends.
    if (lastMoveSent_ == 0) {
        lastMoveSent_ = now;
        return;
    }
    if (now - lastMoveSent_ <= kJoystickPeriodMs) return;
    lastMoveSent_ = now;
    sendGathered();
}

void SyncSender::sendPending() {
    Player* hero = entities().getMe();
    if (!hero) return;
    send(hero->getSyncData());
    hero->clearSyncData();
}

OnlineSyncData SyncSender::makeSyncDataSent() const {
    Player* hero = entities().getMe();
    if (!hero) return {};
    OnlineSyncData record = hero->getSyncData();
    // The hero's own targets give way to the hits gathered below.
    record.targets.clear();
    for (const auto& entity : entities().getEntitysFromType<DynamicEntity>(hitsOf_)) {
        const auto& hits = entity->getSyncData().targets;
        if (!hits.empty()) record.targets.push_back(hits.front());
        entity->clearSyncData();
    }
    hero->clearSyncData();
    return record;
}

void SyncSender::send(const OnlineSyncData& record) const {
    if (record.hasNews()) send_(record);
}

}  // namespace oblin
