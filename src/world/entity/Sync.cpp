/*
 * Carries fight actions as messages whose id is FirstSync plus the action code. replaySync()
 * breaks a record up into such messages and sends them one after another, giving the hooks a
 * chance to take or recode an entry first.
 */
#include "world/entity/Sync.h"

#include <limits>

#include "world/entity/MessageDispatcher.h"

namespace oblin {
namespace {

constexpr int kFirstId = static_cast<int>(MessageId::FirstSync);
constexpr int kWalkCode = static_cast<int>(SyncCode::WalkTo);

}  // namespace

bool sendSync(int sender, int receiver, const ArenaSkillInfo& entry) {
    // The upper bound keeps kFirstId + code from overflowing an int. The walk code is refused
    // because its message carries a position, where this one would carry a number.
    if (entry.code < 0 || entry.code > std::numeric_limits<int>::max() - kFirstId || entry.code == kWalkCode) {
        return false;
    }
    return sendMessage(sender, receiver, MessageId{kFirstId + entry.code}, entry.value);
}

bool sendSyncWalk(int entityId, Vec2 target) {
    return sendMessage(entityId, entityId, MessageId{kFirstId + kWalkCode}, target);
}

void replaySync(const OnlineSyncData& record, const SyncHooks& hooks) {
    const int actor = record.entityId;
    const auto deliver = [&](int receiver, const ArenaSkillInfo& entry) {
        sendSync(actor, receiver, {hooks.recode ? hooks.recode(entry.code, receiver) : entry.code, entry.value});
    };
    if (record.x != OnlineSyncData::kUnset && record.y != OnlineSyncData::kUnset) {
        sendSyncWalk(actor, {record.x, record.y});
    }
    for (const ArenaSkillInfo& done : record.skills) {
        // ownEntry sees the code as recorded; recode is applied only to what is delivered.
        if (!hooks.ownEntry || !hooks.ownEntry(record, done)) deliver(actor, done);
    }
    for (const TargetHurtInfo& target : record.targets) {
        for (const ArenaSkillInfo& suffered : target.hits) deliver(target.targetId, suffered);
    }
}

}  // namespace oblin
