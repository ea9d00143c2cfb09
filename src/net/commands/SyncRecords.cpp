/*
 * Converts a fighter's sync record to and from its compact message, for whichever command the
 * caller names. Skills are a list of actions, and targets are a list of ids that carry their own
 * hits in the same action form. Writer and reader must use the same keys and the same meaning of
 * an absent one.
 */
#include "net/commands/SyncRecords.h"

#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

constexpr int kUnset = OnlineSyncData::kUnset;

Body writeAction(const ArenaSkillInfo& action) {
    Body body{{"SK", action.code}};
    // A value of 0 is left out to keep the message short: code 12 with value 0 is sent as "SK" 12
    // alone.
    if (action.value != 0) body.add({{"C", action.value}});
    return body;
}

Body writeTarget(const TargetHurtInfo& target) {
    return {{"ID", target.targetId}, {"H", listOf(target.hits, writeAction)}};
}

ArenaSkillInfo readAction(const Fields& entry) {
    return {entry.strictInt("SK", kUnset), entry.strictInt("C")};
}

TargetHurtInfo readTarget(const Fields& entry) {
    return {entry.strictInt("ID", kUnset), readList(entry, "H", readAction)};
}

}  // namespace

Body makeOnlineSyncData(const OnlineSyncData& record) {
    Body body;
    // Coordinates are left out one by one when unset, and the decoder turns a missing one back
    // into kUnset. The entity id is written unconditionally.
    if (record.x != kUnset) body.add({{"X", record.x}});
    if (record.y != kUnset) body.add({{"Y", record.y}});
    body.add({{"ID", record.entityId}});
    if (!record.skills.empty()) body.add({{"S", listOf(record.skills, writeAction)}});
    if (!record.targets.empty()) body.add({{"T", listOf(record.targets, writeTarget)}});
    return body;
}

OnlineSyncData decodeSyncDataPacket(const Reply& reply) {
    // The timestamp belongs to the reply itself and is not among the keys that makeOnlineSyncData
    // writes.
    return {.x = reply.getIntField("X", kUnset),
            .y = reply.getIntField("Y", kUnset),
            .entityId = reply.getIntField("ID", kUnset),
            .skills = readList(reply, "S", readAction),
            .targets = readList(reply, "T", readTarget),
            .timestamp = reply.timestamp()};
}

bool postSyncRecord(int command, const OnlineSyncData& record) {
    // Sent without a handler. The return value tells the caller whether anything went out.
    if (record.hasNews()) postProtocol(command, makeOnlineSyncData(record));
    return record.hasNews();
}

}  // namespace oblin
