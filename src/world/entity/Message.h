// The messages that drive entities.
#pragma once

#include <variant>

#include "base/Geometry.h"

namespace oblin {

// Some ids mean one thing to a monster and another to a player.
enum class MessageId {
    SupplyHit = 0,
    AnimationEnded = 1,

    // To a monster.
    MonsterHit = 2,
    MonsterLanded = 3,
    MonsterStandUp = 5,
    MonsterBeatable = 6,  // bool; none is true
    MonsterLieDown = 7,
    MonsterDeathFlightEnded = 8,

    // To a player.
    BodyStrike = 2,
    PlayerHit = 3,
    PlayerLanded = 4,
    Walk = 7,  // Vec2: this frame's step
    StopWalking = 8,
    NormalAttack = 9,
    PlayerStandUp = 11,
    PlayerBeatable = 12,  // bool; none is true
    PlayerLieDown = 13,
    Supply = 14,           // supplyAddHSP
    FirstSkill = 200001,   // int: the skill id; see skillButtonMessage()
    WarPetSkill = 200005,  // the button of kWarPetSkillSlot

    FirstSync = 9000000,  // see Sync.h
};

inline constexpr int kWarPetSkillSlot = 4;

constexpr MessageId skillButtonMessage(int slot) {
    return static_cast<MessageId>(static_cast<int>(MessageId::FirstSkill) + slot);
}

// What a supply gives, in percent of the maximum.
struct supplyAddHSP {
    enum class Kind { None = 0, Life = 1, Morale = 2 };

    Kind kind = Kind::None;
    int lifePercent = 0;
    int moralePercent = 0;
};

using MessageExtra = std::variant<std::monostate, bool, int, Vec2, supplyAddHSP>;

struct Message {
    int sender = -1;
    int receiver = -1;
    MessageId id{};
    MessageExtra extra;
    double dispatchTime = 0;  // the frame it is due in; 0 is at once

    // The extra, or `otherwise` when there is none of that type.
    template <class T>
    T extraOr(T otherwise) const {
        const T* value = std::get_if<T>(&extra);
        return value ? *value : otherwise;
    }
};

}  // namespace oblin
