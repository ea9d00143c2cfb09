// The combat attributes of one fighting entity.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/entity/CombatStats.h"

namespace oblin {

enum class AttributeKind { None = -1, LocalPlayer = 0, Monster = 2, Boss = 6, PvpEnemy = 7, Machine = 10 };

/// What a hit may do to an entity; each is one bit of its reaction flags.
enum class Reaction : std::uint8_t { HitFly = 1, KnockDown = 2, Jump = 4, Float = 8, HitBack = 16, Stagger = 32 };

struct DynamicEntityInfo {
    AttributeKind kind = AttributeKind::None;
    int level = 0;
    int maxLife = 0;
    int lastLifeChange = 0;
    int life = 0;
    int maxMorale = 0;
    int lastMoraleChange = 0;
    int morale = 0;
    int roleId = -1;
    int sex = 0;
    int occupation = 0;
    int moraleGrade = 0;
    int experience = 0;
    int titleId = 0;
    Ratings<float> ratings;
    RatingValues ratingValues;
    DamageValues attack;
    DamageValues defence;
    int fightLife = 0;  ///< The life the server grants for the coming fight.
    int reviveCount = 0;
    int fightPower = 0;
    int force = 0;
    int stunt = 0;
    int magic = 0;
    std::string name;
    std::string fightHead;  ///< The face on the fight HUD where the role id does not name the kind of monster.
    std::uint8_t reactionFlags = 0xFF;
    float recovery = 0.1f;  ///< Seconds; hits wear it down.
    float initialRecovery = 0.1f;
    int knockDownThreshold = 0;  ///< The hit weight that throws a boss; 0 for none.

    bool allows(Reaction reaction) const { return (reactionFlags & static_cast<std::uint8_t>(reaction)) != 0; }

    /// Resets all but the name, the base attributes and the rating values.
    void clear() {
        *this = {.ratingValues = ratingValues, .force = force, .stunt = stunt, .magic = magic, .name = std::move(name)};
    }
};

}  // namespace oblin
