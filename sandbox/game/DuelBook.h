// The live duels of one kind, each in a room of the relay that carries its fighters' records: a duel is found by
// either of its fighters.
#pragma once

#include <map>

#include "sandbox/game/FightRelay.h"

namespace sandbox {

/// The record that a fighter's client sends once its duel's scene stands.
inline constexpr int kDuelReadyMarker = -9999;

template <class Duel, int kSyncCommand>
struct DuelBook {
    FightRelay relay{kSyncCommand};
    std::map<int, Duel> duels;  ///< By the relay's fight id.

    /// His duel; null when he is matched in none.
    Duel* duelOf(int uid) {
        const auto found = duels.find(relay.fightOf(uid));
        return found == duels.end() ? nullptr : &found->second;
    }
};

}  // namespace sandbox
