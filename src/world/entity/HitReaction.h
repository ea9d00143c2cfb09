// The ways a hit can move its victim, for local hits and replayed ones alike.
#pragma once

#include <algorithm>

#include "model/entity/DynamicEntityInfo.h"
#include "world/entity/EntityTypes.h"
#include "world/entity/Sync.h"

namespace oblin {

// What an attack event asks of its victims.
enum class AttackEffect { None = 0, HitBack = 1, HitFly = 2, HitFloat = 3, KnockDown = 4 };

struct HitReaction {
    AttackEffect effect;
    Reaction flag;
    EntityActionType action;
    SyncCode code;
};

inline constexpr HitReaction kStagger{AttackEffect::None, Reaction::Stagger, EntityActionType::Beaten,
                                      SyncCode::Stagger};
inline constexpr HitReaction kThrow{AttackEffect::HitFly, Reaction::HitFly, EntityActionType::HitFly, SyncCode::HitFly};
inline constexpr HitReaction kHeavyReactions[] = {
    {AttackEffect::HitBack, Reaction::HitBack, EntityActionType::HitBack, SyncCode::HitBack},
    kThrow,
    {AttackEffect::HitFloat, Reaction::Float, EntityActionType::HitFloat, SyncCode::HitFloat},
    {AttackEffect::KnockDown, Reaction::KnockDown, EntityActionType::LieDown, SyncCode::LieDown},
};

// heavyReaction(&HitReaction::code, SyncCode::HitFly); null for what is none of them.
template <class Key>
constexpr const HitReaction* heavyReaction(Key HitReaction::*column, Key key) {
    const HitReaction* found = std::ranges::find(kHeavyReactions, key, column);
    return found == std::end(kHeavyReactions) ? nullptr : found;
}

inline bool canReact(const HitReaction& reaction, const DynamicEntityInfo& victim, EntityActionType doing) {
    return victim.allows(reaction.flag) && canChangeAction(doing, reaction.action);
}

// What the effect asks for, or else a stagger; null when the victim allows neither.
inline const HitReaction* chooseReaction(AttackEffect effect, const DynamicEntityInfo& victim, EntityActionType doing) {
    const HitReaction* asked = heavyReaction(&HitReaction::effect, effect);
    if (asked && canReact(*asked, victim, doing)) return asked;
    return canReact(kStagger, victim, doing) ? &kStagger : nullptr;
}

}  // namespace oblin
