// The action codes of real-time fights, and the replay of a record that another client sent.
#pragma once

#include <functional>

#include "model/pvp/OnlineSyncData.h"
#include "world/entity/Message.h"

namespace oblin {

// What a record's entry holds when it is not a skill id.
enum class SyncCode {
    Damage = 1000,  // the damage
    Stagger = 1005,
    Crit = 1008,
    HitFloat = 1009,
    HitFly = 1010,
    Dodge = 1011,
    LieDown = 1012,
    WalkTo = 1013,  // never on the wire: made from a record's position
    HitBack = 1015,
    StandUp = 1016,
    Facing = 1017,  // 0 or 1
    Block = 1018,
    MonsterSpawn = 1019,  // these two are the team fight's own
    MonsterKill = 1020,
    ShowDamage = 1021,  // the damage
    HitBySkill = 1022,  // the skill id
    LieDownAndHide = 1023,
    GetUpAndShow = 1024,
};

constexpr bool isSyncMessage(MessageId id) {
    return id >= MessageId::FirstSync;
}
// An action code or a skill id.
constexpr int syncCodeOf(MessageId id) {
    return static_cast<int>(id) - static_cast<int>(MessageId::FirstSync);
}

// Each delivers at once and gives the receiver's answer. An entry whose code could not be a sync message is dropped.
bool sendSync(int sender, int receiver, const ArenaSkillInfo& entry);
inline bool sendSync(int sender, int receiver, SyncCode code, int value = 0) {
    return sendSync(sender, receiver, {static_cast<int>(code), value});
}
bool sendSyncWalk(int entityId, Vec2 target);

// What a kind of fight changes in the replay of a record.
struct SyncHooks {
    // Takes one of the entity's own entries in place of the replay; false lets the replay have it.
    std::function<bool(const OnlineSyncData& record, const ArenaSkillInfo& entry)> ownEntry;
    // The code that an entry becomes for its receiver.
    std::function<int(int code, int receiver)> recode;
};

// The walk, then what the entity did, then what its targets suffered.
void replaySync(const OnlineSyncData& record, const SyncHooks& hooks = {});

}  // namespace oblin
